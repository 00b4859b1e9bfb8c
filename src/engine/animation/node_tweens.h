#pragma once

#include "engine/animation/tween.h"

// Tweens of a node's pose, from where it is when they are made. They do nothing once the node is gone.
namespace vesk {

Ref<Tween> moveTo(Component& owner, Node& node, Vec3 position, Timing timing);
Ref<Tween> moveLocalTo(Component& owner, Node& node, Vec3 position, Timing timing);
Ref<Tween> rotateTo(Component& owner, Node& node, Quat rotation, Timing timing);
Ref<Tween> rotateBy(Component& owner, Node& node, Vec3 localAngles,
                    Timing timing);  ///< also beyond a full turn
Ref<Tween> scaleTo(Component& owner, Node& node, Vec3 scale, Timing timing);
Ref<Tween> jumpTo(Component& owner, Node& node, Vec3 position, float height, int jumps, Timing timing);

struct Spiral {
    Vec3 around = axis::forward;
    float radius = 1, turns = 5, depth = 0;  ///< each reached at the end
};
Ref<Tween> spiral(Component& owner, Node& node, Spiral shape, Timing timing);

struct Shake {
    Vec3 strength{1};
    int vibrato = 10;       ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may stray from the opposite of the last
    bool fadeOut = true;
};
/// Ends where it began.
Ref<Tween> shakePosition(Component& owner, Node& node, Shake shake, Timing timing);

/// A smooth curve from the node through the waypoints, covered at an even pace.
struct Path {
    std::vector<Vec3> waypoints;
    bool closed = false;
    std::optional<float> lookAhead;       ///< faces the point that share of the path further on
    std::function<void(int)> onWaypoint;  ///< with its index, as each is passed
};
Ref<Tween> followPath(Component& owner, Node& node, Path path, Timing timing);

}  // namespace vesk
