#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/core/object.h"

namespace vesk {

/// Work on other threads, each piece followed by a continuation on the main thread.
class Tasks {
public:
    /// In simulated time every task ends by the next frame, so that a run can be repeated exactly.
    explicit Tasks(bool simulated) : simulated_(simulated) {}

    /// `done(future)` runs at the start of a later frame, unless the owner is gone by then. The future's
    /// `get()` gives the result of `work()` or throws what it threw. `work` must own all that it uses.
    template <class Work, class Done>
    void run(Object& owner, Work work, Done done) {
        auto result =
            std::make_shared<std::future<decltype(work())>>(std::async(std::launch::async, std::move(work)));
        const auto ready = [result](bool wait) {
            if (wait) result->wait();
            return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        running_.push_back({owner, ready, [result, done]() mutable { done(*result); }});
    }

    void deliver();
    void abandon() { running_.clear(); }  ///< waits for the work and drops its continuations

private:
    struct Task {
        Ref<Object> owner;
        std::function<bool(bool wait)> ready;
        std::function<void()> finish;
    };
    bool simulated_;
    std::vector<Task> running_;
};

}  // namespace vesk
