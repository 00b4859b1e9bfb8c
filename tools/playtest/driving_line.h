#pragma once

#include "engine/scene/course.h"

namespace vesk {

/// Where a driver who knows the level means to be, and how fast: along the route and through its stars.
class DrivingLine {
public:
    /// `cornering` is the sideways acceleration dared, in m/s².
    DrivingLine(const Course& course, float cornering);

    const Route& route() const { return *route_; }
    float side(float along) const { return sides_[index(along)]; }    ///< m right of the middle
    float speed(float along) const { return speeds_[index(along)]; }  ///< m/s
    Vec3 at(float along) const { return route_->beside(along, side(along)); }

private:
    std::size_t index(float along) const;
    void swerveTo(Vec3 star);
    /// Slows for bends, and for the crossings a careful driver takes slowly.
    void planSpeeds(float cornering, const std::vector<Ref<Node>>& crossings);
    void easeOver(Vec3 crossing);

    Asset<Route> route_;
    std::vector<float> sides_, speeds_;  // for each point of the route
};

}  // namespace vesk
