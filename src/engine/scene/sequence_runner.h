#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/scene/sequence.h"

namespace vesk {

class Component;

/// A sequence under way. A `Ref` to it tests false once it has ended.
class RunningSequence final : public Object {
public:
    RunningSequence(Component& owner, Sequence sequence) : owner_(owner), sequence_(std::move(sequence)) {}
    void stop() {
        ended_ = true;
        expire();
    }

private:
    friend class SequenceRunner;
    Component& owner_;
    Sequence sequence_;
    Wait::Kind waitsFor_{};
    double wakeTime_ = 0;
    std::int64_t waitingSince_ = 0;  // frame
    bool ended_ = false;
};

/// Resumes the sequences whose waits are over, in the order they were started.
class SequenceRunner {
public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}

    Ref<RunningSequence> start(Component& owner, Sequence sequence);
    void stopAllOf(const Component& owner);
    void resumeTimed();
    void resume(Wait::Kind moment);
    void dropEnded();

private:
    void advance(RunningSequence& running);
    bool isDue(const RunningSequence& running) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<RunningSequence>> running_;
};

}  // namespace vesk
