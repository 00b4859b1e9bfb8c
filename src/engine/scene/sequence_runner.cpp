/*
 * Steps coroutine sequences on behalf of components. Each sequence runs until it yields a wait;
 * the runner notes what ends that wait, and resumeTimed or resume continues it later. An ended
 * sequence is only marked and stays listed until dropEnded, which keeps the indices of a running
 * loop valid.
 */
#include "engine/scene/sequence_runner.h"

#include "engine/scene/component.h"

namespace vesk {

const Wait* Sequence::advance() {
    promise_type& promise = handle_.promise();
    while (!handle_.done()) {
        // The nested sequence goes first and its waits are passed up as this one's own. Once it
        // has none left, the outer coroutine resumes in the same call.
        if (promise.inner) {
            if (const Wait* wait = promise.inner->advance()) return wait;
            promise.inner = nullptr;
        }
        handle_.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (!handle_.done() && !promise.inner) return &promise.wait;
    }
    return nullptr;
}

Ref<RunningSequence> SequenceRunner::start(Component& owner, Sequence sequence) {
    RunningSequence& running =
        *running_.emplace_back(std::make_unique<RunningSequence>(owner, std::move(sequence)));
    advance(running);
    return running;
}

void SequenceRunner::advance(RunningSequence& running) {
    const Wait* wait = nullptr;
    // The wait stays null if the sequence finishes, and also if it throws and the guard returns,
    // so both cases end in stop.
    running.owner_.guard([&] { wait = running.sequence_.advance(); });
    if (!wait) return running.stop();
    running.waitsFor_ = wait->kind;
    running.wakeTime_ =
        (wait->kind == Wait::Kind::GameTime ? clock_.time : clock_.unscaledTime) + wait->seconds;
    running.waitingSince_ = clock_.frame;
}

bool SequenceRunner::isDue(const RunningSequence& running) const {
    constexpr double rounding = 1e-5;  // sixty frames of 1/60 s are a second
    // A sequence that began its wait this frame is never due in it, so even a wait of 0 seconds
    // lasts until a later frame.
    if (running.ended_ || running.waitingSince_ == clock_.frame) return false;
    if (running.waitsFor_ == Wait::Kind::GameTime) return clock_.time + rounding >= running.wakeTime_;
    return running.waitsFor_ == Wait::Kind::RealTime && clock_.unscaledTime + rounding >= running.wakeTime_;
}

// Both loops go by index, since a sequence may start others.
void SequenceRunner::resumeTimed() {
    // The count is taken beforehand, which leaves out sequences started during the loop.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i)
        if (isDue(*running_[i])) advance(*running_[i]);
}

void SequenceRunner::resume(Wait::Kind moment) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i)
        if (!running_[i]->ended_ && running_[i]->waitsFor_ == moment) advance(*running_[i]);
}

void SequenceRunner::stopAllOf(const Component& owner) {
    for (const auto& running : running_)
        if (&running->owner_ == &owner) running->stop();
}

void SequenceRunner::dropEnded() {
    std::erase_if(running_, [](const auto& running) { return running->ended_; });
}

}  // namespace vesk
