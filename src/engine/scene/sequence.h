#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vesk {

/// What a sequence waits for.
struct Wait {
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Wait seconds(float time) { return {Wait::Kind::GameTime, time}; }
inline Wait realSeconds(float time) { return {Wait::Kind::RealTime, time}; }  ///< whatever the time scale
inline Wait nextFrame() { return {Wait::Kind::RealTime}; }
inline Wait nextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A timed sequence: a coroutine that `Component::start` runs. Take its parameters by value.
///
/// g++ 12 miscompiles richer uses, so `co_await` stands as a statement of its own, on a plain wait or on
/// another sequence held in a named local.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        Sequence* inner = nullptr;  ///< the sequence being awaited; it lives in this one's frame
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Sequence& next) {
            inner = &next;
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait and gives it; gives nothing at the end.
    const Wait* advance();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace vesk
