/*
 * Reads the landscape's plants and scatters each over the land on a jittered grid. `scatter` tries
 * one place per cell of `spacing`; it stays if it passes a throw weighted by `thickness` and then
 * the rules of `mayGrow`, and `stood` gives it a tilt, turn, size and tint. Each stand draws from
 * a `Random` seeded with its own index, so the outcome does not depend on how the threads are
 * scheduled.
 */
#include "content/landscape/planting.h"

namespace vesk {
namespace {

bool within(Vec2 range, float value) { return value >= range.x && value <= range.y; }

/// How thickly a plant stands at a place, from 0 to 1.
float thickness(const Plant& plant, const Land& land, Vec2 place) {
    const float away = land.relief.fromRoute(place);
    // The far limit is tested only here, with some metres to spare because `fromRoute` is rough;
    // `mayGrow` tests the near one.
    if (away > plant.fromTrack.y + 6) return 0;
    // Woods seen only from afar may be thinner: their crowns overlap in the view.
    const float seen = glm::mix(1.f, 0.4f, ramp(50, 150, away));
    return seen * std::max(plant.strays, ramp(-0.04f, 0.08f, land.blotch(place, plant.clump, plant.cover)));
}

bool mayGrow(const Plant& plant, const Land& land, Vec2 place) {
    const Relief& relief = land.relief;
    const auto covers = [&](const Site& site) { return site.outside(place) < plant.fromTrack.x + 1; };
    return within(plant.aboveWater, relief.height(place) - land.landscape.waterLevel()) &&
           relief.normal(place).y >= std::cos(radians(plant.steepest)) &&
           (plant.on.empty() || std::ranges::count(plant.on, land.naturalGround(place))) &&
           relief.clearance(place) >= plant.fromTrack.x && std::ranges::none_of(land.track.sites, covers);
}

Instance stood(const Plant& plant, const Land& land, Vec2 place, Random& random) {
    const Vec3 up = glm::mix(axis::up, land.relief.normal(place), plant.lean);
    // The turn about the upright axis applies first and the tilt second, so a plant follows the
    // slope whichever way it faces.
    const Quat rotation = fromToRotation(axis::up, up) * angleAxis(random.range(0.f, 360.f), axis::up);
    const float small = random.value();
    // Squaring favours small plants: with a scale from 0.8 to 1.25, a throw of 0.5 gives about
    // 0.91 instead of the middle, 1.025.
    const float size = lerp(plant.scale.x, plant.scale.y, small * small);
    const Color one = random.pick(plant.tints), other = random.pick(plant.tints);
    return {atHeight(place, land.relief.height(place)), rotation, Vec3{size}, lerp(one, other, random.value())};
}

std::vector<Instance> scatter(const Plant& plant, const Land& land, Random random) {
    std::vector<Instance> placements;
    // The jitter adds up to 0.85 of a spacing, so the grid stops one spacing short of the edge to
    // keep plants on the map.
    const Box2 area = land.area.grown(-plant.spacing);
    for (float z = area.min.y; z < area.max.y; z += plant.spacing) {
        for (float x = area.min.x; x < area.max.x; x += plant.spacing) {
            const Vec2 place = Vec2{x, z} + plant.spacing * 0.85f * Vec2{random.value(), random.value()};
            if (random.chance(thickness(plant, land, place)) && mayGrow(plant, land, place))
                placements.push_back(stood(plant, land, place, random));
        }
    }
    return placements;
}

}  // namespace

Plant readPlant(const Data& description, Resources& resources) {
    Plant plant = read<Plant>(withBase(description, "plants", resources), resources);
    // `scatter` steps by the spacing and would never end at 0, and `stood` needs a tint to pick.
    if (plant.spacing < 0.5f || plant.tints.empty() || plant.levels.empty())
        description.fail("a plant needs a level, a tint and a spacing of 0.5 or more");
    return plant;
}

std::vector<Stand> plantLand(const Land& land, Random random, Resources& resources) {
    std::vector<Stand> stands;
    for (const auto& [name, description] : land.landscape.plants)
        if (description) stands.push_back({name, readPlant(description, resources)});
    // Stands come in order of name, so adding a plant changes the index, and with it the scatter,
    // of those after it.
    const std::uint64_t seed = random.bits();
    inParallel(static_cast<int>(stands.size()),
               [&](int i) { stands[i].placements = scatter(stands[i].plant, land, Random(seed + i)); });
    return stands;
}

}  // namespace vesk
