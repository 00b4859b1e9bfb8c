/*
 * Measures places on the map against a route and the sites on it. A spot comes first, and its
 * distance along the route picks the section that clearance needs.
 */
#include "content/landscape/track.h"

namespace vesk {

// The corners are rounded by half the shorter side. A site 4 wide and 10 long gives 0 at 5 ahead
// of its center and -2 in the middle, the lowest it can go.
float Site::outside(Vec2 place) const {
    const Vec2 gap = place - center;
    const Vec2 local{gap.x * ahead.y - gap.y * ahead.x, dot(gap, ahead)};
    const float rounding = std::min(length, width) / 2;
    return glm::length(glm::max(glm::abs(local) - Vec2{width, length} / 2.f + rounding, 0.f)) - rounding;
}

CarvedTrack::Section CarvedTrack::section(float along) const {
    const float place = std::clamp(along / route.spacing, 0.f, static_cast<float>(sections.size() - 1));
    const auto index = static_cast<std::size_t>(place);
    Section blend = sections[index];
    const Section& next = sections[std::min(index + 1, sections.size() - 1)];
    for (const auto value : {&Section::rise, &Section::left, &Section::right, &Section::detour})
        blend.*value = lerp(blend.*value, next.*value, place - static_cast<float>(index));
    return blend;
}

CarvedTrack::Spot CarvedTrack::spot(Vec2 place, float roughlyAlong) const {
    const float along = route.nearest(atHeight(place, 0), roughlyAlong, 6);
    const Route::Point point = route.at(along);
    const Vec2 gap = place - onMap(point.position);
    return {along, dot(gap, onMap(route.right(along))), length(gap), point};
}

float CarvedTrack::clearance(const Spot& spot) const {
    const float detour = section(spot.along).detour;
    // Only the detour's own side is widened: detour -8 and side -3 take off 8, side 3 nothing.
    const float widening = detour * spot.side > 0 ? std::abs(detour) : 0;
    return spot.beyondEdge() - widening;
}

}  // namespace vesk
