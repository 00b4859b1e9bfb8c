#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace vesk {

inline constexpr float physicsStep = 0.02f;  ///< seconds of game time

/// The game's time, in seconds. Only `timeScale` is for components to write.
struct Clock {
    float timeScale = 1;
    float dt = 0;  ///< game time since the last frame; inside a physics step, the step
    float unscaledDt = 0;
    double time = 0;
    double unscaledTime = 0;
    double sceneStart = 0;  ///< `time` when the scene was loaded
    float stepShare = 0;    ///< how far this frame lies between the last physics step and the next
    std::int64_t frame = 0;

    float sinceSceneStart() const { return static_cast<float>(time - sceneStart); }
};

/// Stands the game's time still while something covers it, such as a card or a prompt, and lets it go again
/// as it was, unless something else has set it meanwhile.
class TimeHold {
public:
    void hold(Clock& clock) {
        if (!before_) before_ = std::exchange(clock.timeScale, 0.f);
    }
    void release(Clock& clock) {
        if (const auto before = std::exchange(before_, std::nullopt); before && clock.timeScale == 0)
            clock.timeScale = *before;
    }

private:
    std::optional<float> before_;
};

}  // namespace vesk
