#include "playtest/driving_line.h"

#include "engine/scene/scene.h"

namespace vesk {
namespace {

constexpr float starReach = 1.2f;    // m: passing this near a star surely takes it
constexpr float braking = 4;         // m/s²
constexpr float topSpeed = 50;       // m/s
constexpr float chord = 7;           // m over which a bend is judged
constexpr float carefully = 10;      // m/s over stepping stones, whose tops rock and tip
constexpr float crossingReach = 14;  // m either side of a crossing's middle

}  // namespace

DrivingLine::DrivingLine(const Course& course, float cornering)
    : route_(course.route), sides_(route_->points.size()), speeds_(sides_.size()) {
    for (const Ref<Node>& star : course.scene().findAllTagged("checkCheckpoint")) swerveTo(star->position());
    planSpeeds(cornering, course.scene().findAllTagged("Crossing"));
}

void DrivingLine::easeOver(Vec3 crossing) {
    const float along = route_->nearest(crossing);
    for (float gap = -crossingReach; gap <= crossingReach; gap += route_->spacing) {
        float& wanted = speeds_[index(along + gap)];
        wanted = std::min(wanted, carefully);
    }
}

std::size_t DrivingLine::index(float along) const {
    const int count = static_cast<int>(sides_.size()), point = roundToInt(along / route_->spacing);
    return route_->closed ? (point % count + count) % count : std::clamp(point, 0, count - 1);
}

void DrivingLine::swerveTo(Vec3 star) {
    const float along = route_->nearest(star);
    const float offset = dot(star - route_->at(along).position, route_->right(along));
    const float needed = moveTowards(offset, 0, starReach), reach = 16 + 2.2f * std::abs(needed);
    for (float gap = -reach; gap < reach; gap += route_->spacing)
        sides_[index(along + gap)] = needed * glm::smoothstep(reach, 3.f, std::abs(gap));
}

void DrivingLine::planSpeeds(float cornering, const std::vector<Ref<Node>>& crossings) {
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        const float along = route_->spacing * i;
        const Vec3 before = at(along) - at(along - chord), behind = at(along + chord) - at(along);
        const float bend = radians(angleBetween(flat(before), flat(behind))) / chord;
        speeds_[i] = std::min(std::sqrt(cornering / std::max(bend, 1e-4f)), topSpeed);
    }
    for (const Ref<Node>& crossing : crossings) easeOver(crossing->position());
    // Twice round, so that on a circuit the last straight brakes for the first bend.
    for (float along = route_->length() * (route_->closed ? 2 : 1); along > 0; along -= route_->spacing) {
        float& earlier = speeds_[index(along - route_->spacing)];
        earlier = std::min(earlier, std::sqrt(speed(along) * speed(along) + 2 * braking * route_->spacing));
    }
}

}  // namespace vesk
