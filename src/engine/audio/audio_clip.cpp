/*
 * Makes a clip's samples once, on a background thread, however many callers ask, and shares the
 * one result among them.
 */
#include "engine/audio/audio_clip.h"

#include <sys/resource.h>
#include <unistd.h>

namespace vesk {

void AudioClip::prepare() {
    std::call_once(started_, [this] {
        samples_ = std::async(std::launch::async, [make = std::move(make_)] {
            setpriority(PRIO_PROCESS, gettid(), 5);  // frames and scene loads go first
            return make();
        });
    });
}

bool AudioClip::ready() {
    prepare();
    return samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Samples& AudioClip::samples() {
    prepare();
    // Blocks until `make` is done, and rethrows what it threw.
    return samples_.get();
}

}  // namespace vesk
