#pragma once

#include <cstdint>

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

}  // namespace vesk
