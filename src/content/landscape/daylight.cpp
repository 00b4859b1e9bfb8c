/*
 * Works out how much sun and sky reach the ground, as x and y of a grid. The grid starts with full
 * sun and the sky that the shape of the land leaves open; then the shadow balls of the placed
 * stands darken the ground round their foot and where their shadow lands.
 */
#include "content/landscape/daylight.h"

namespace vesk {
namespace {

/// The way to the sun: its direction on the map, and how far a ray climbs in each metre.
struct SunRay {
    Vec2 toward;
    float climb;

    // The sun's height is kept off 0 and 90 degrees because castShade divides by climb. At 45
    // degrees the climb is 1.
    explicit SunRay(const Landscape& landscape)
        : toward(std::sin(radians(landscape.sun.y)), std::cos(radians(landscape.sun.y))),
          climb(std::tan(radians(std::clamp(landscape.sun.x, 3.f, 87.f)))) {}
};

float skySeen(const Relief& relief, Vec2 place) {
    const float height = relief.height(place);
    // Opposite steps cancel out on an even slope, so only hollows darken and crests brighten. Flat
    // ground gives 0.95.
    float hollow = 0;
    for (const Vec2& step : {Vec2{3, 1}, Vec2{-1, 3}, Vec2{7, -7}, Vec2{7, 7}, Vec2{24, 0}, Vec2{0, 24}})
        hollow += (relief.height(place + step) + relief.height(place - step) - 2 * height) / length(step);
    return std::clamp(0.95f - 0.14f * hollow, 0.6f, 1.f);
}

void castShade(Daylight& light, const Land& land, const SunRay& ray, Vec3 center, float radius) {
    const Vec2 foot = onMap(center);
    light.around(foot, 1.7f * radius, [&](Vec2& seen, Vec2 place) {
        seen.y *= 1 - 0.16f * ramp(1.7f * radius, 0.4f * radius, distance(place, foot));
    });

    const Vec3 shine = normalize(atHeight(-ray.toward, -ray.climb));
    // The ground's height at the landing depends on the landing itself, so three passes close in
    // on it. On level ground they cover 1 - 0.3 * 0.3 * 0.3, about 97% of the way.
    Vec2 landing = foot;
    for (int pass = 0; pass < 3; ++pass)
        landing =
            glm::mix(landing, foot - ray.toward * (center.y - land.relief.height(landing)) / ray.climb, 0.7f);
    light.around(landing, radius / std::max(-shine.y, 0.3f) + 1, [&](Vec2& seen, Vec2 place) {
        const Vec3 gap = atHeight(place, land.relief.height(place)) - center;
        const float off = length(projectOnPlane(gap, shine));
        // Taking the minimum keeps overlapping balls from adding up, and a tenth of the sun stays.
        seen.x = std::min(seen.x, 1 - 0.9f * ramp(radius + 0.25f, radius - 0.45f, off));
    });
}

}  // namespace

Daylight lightOnGround(const Land& land, std::span<const Stand> stands, int count) {
    // The sky takes 13 height lookups for each spot, so it is worked out on a coarser grid and
    // sampled from there.
    Grid<float> sky(land.area, count / 4);
    sky.fill([&](Vec2 place) { return skySeen(land.relief, place); });
    Daylight light(land.area, count);
    light.fill([&](Vec2 place) { return Vec2{1, sky.sample(place)}; });
    const SunRay ray(land.landscape);
    // A ball's x is its radius and its y its height above the foot, both scaled with the plant.
    for (const Stand& stand : stands)
        for (const Vec2& ball : stand.plant.shadow)
            for (const Instance& placed : stand.placements)
                castShade(light, land, ray, placed.position + axis::up * ball.y * placed.scale.y,
                          ball.x * placed.scale.x);
    return light;
}

}  // namespace vesk
