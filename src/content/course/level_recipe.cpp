/*
 * Expands a recipe into the nodes of a whole level. The plan is read and its track laid, the sites
 * join the track, and the relief made from it carries the plants, markers, light and paint. The
 * order matters, as later steps take the results of earlier ones: the light needs the stands that
 * cast shade, and the paint needs the light.
 */
#include "content/course/level_recipe.h"

#include <bit>

#include "content/course/laying.h"
#include "content/course/markers.h"
#include "content/course/objects.h"
#include "content/landscape/scenery.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

constexpr unsigned mostCells = 512;  // along a side; a larger map gets coarser instead

/// The square that holds the route and the land around it.
Box2 mapAround(const Route& route, float margin) {
    // The box starts inside out, so that the first point sets both corners. The longer side
    // decides the square: a route of 300 by 120 metres with a margin of 60 gives 420 each way.
    Box2 bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Route::Point& point : route.points)
        bounds = {glm::min(bounds.min, onMap(point.position)), glm::max(bounds.max, onMap(point.position))};
    return Box2{bounds.center(), bounds.center()}.grown(std::max(bounds.size().x, bounds.size().y) / 2 +
                                                        margin);
}

void addSites(LaidTrack& track, const std::vector<Feature>& features) {
    for (const Feature& feature : features) {
        if (!feature.site) continue;
        Site& site = track.sites.emplace_back(*feature.site);
        const float heading =
            radians(track.route.heading(track.along(feature.station)) + feature.station.turn);
        site.center = track.place(feature.station);
        // A heading of 0 looks along the map's second axis, and one of 90 degrees along its first.
        site.ahead = {std::sin(heading), std::cos(heading)};
    }
}

Data expandLevel(const Data& recipe, const Expansion& expansion, bool vegetation) {
    const CoursePlan plan = readPlan(recipe, expansion.resources);
    const Random random(plan.seed);
    const Noise noise(random);
    LaidTrack track = layTrack(plan, noise);
    addSites(track, plan.features);

    const Box2 area = mapAround(track.route, plan.landscape.margin);
    // Rounded up to a power of two: 420 metres at a cell of 1.5 need 280, so 512 are used. The
    // relief gets one height more than there are cells, for the far edge.
    const unsigned cells =
        std::clamp(std::bit_ceil(static_cast<unsigned>(area.size().x / plan.cell)), 64u, mostCells);
    const Relief relief(plan.landscape, noise, track, area, static_cast<int>(cells) + 1);
    const Land land{plan.landscape, noise, track, relief, area};
    expansion.progress(0.25f);

    std::vector<Stand> stands = plantLand(land, random, expansion.resources);
    // Counted before the markers join the list, since the shading and sceneryNodes both split it
    // here.
    const std::size_t plants = stands.size();
    std::ranges::move(markTrack(plan, track, land, expansion.resources), std::back_inserter(stands));
    expansion.progress(0.45f);
    // The plants come first, and hidden ones cast no shade.
    const std::span<const Stand> shading = std::span<const Stand>(stands).subspan(vegetation ? 0 : plants);
    const Daylight light = lightOnGround(land, shading, static_cast<int>(2 * cells));
    expansion.progress(0.65f);
    const Grid<Paint> paint = paintGround(land, light);
    expansion.progress(0.9f);

    Data::List children = sceneryNodes(land, paint, stands, plants);
    std::ranges::move(courseNodes(plan, track, relief), std::back_inserter(children));
    // The new list takes the place of the recipe's children, so those are carried over into it.
    std::ranges::copy(plan.root["children"].items(), std::back_inserter(children));
    return plan.root.with("children", Data::list(std::move(children)));
}

}  // namespace

void addLevelRecipe(Registry& registry, std::string vegetationOff) {
    // The flag's name is captured by value because the function outlives this call.
    registry.addRecipe("landscape", [vegetationOff](const Data& recipe, const Expansion& expansion) {
        return expandLevel(recipe, expansion, valueIn(expansion.save, vegetationOff, 0) != 1);
    });
    // A template's `site` speaks only to the course that places it.
    registry.addRecipe("site", [](const Data& node, const Expansion&) { return node.without("site"); });
}

}  // namespace vesk
