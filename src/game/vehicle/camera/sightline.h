#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace vesk {

/// Keeps a camera above the ground and its car in sight. It ducks in front of an obstacle at once, and backs
/// out again gently.
class Sightline {
public:
    /// Where the line to a camera starts. A car's origin lies on the ground, where every bump would cut it.
    static Vec3 focusOf(const Node& car) { return car.position() + axis::up; }

    Vec3 clear(const Node& car, Vec3 wanted, LayerMask obstacles);
    void reset() { share_ = 1; }

private:
    float share_ = 1;  // of the way out to the wanted place
};

/// A place on a level circle about the origin, for a camera that looks inward along `yaw`.
inline Vec3 onCircle(float yaw, float radius, float height) {
    return angleAxis(yaw, axis::up) * Vec3{0, height, -radius};
}

}  // namespace vesk
