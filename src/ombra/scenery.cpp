/*
 * Plants trees and rocks on tiles without storing where they stand. The ground is divided into
 * fixed square plots, and a plot's coordinates with the world's seed decide its prop, so tiles of
 * different sizes that cover the plot find the same one. addScenery walks the plots under a tile,
 * sets the props on that tile's height grid and writes them as nodes or as one merged mesh. Those
 * nodes refer by name to meshes that addSceneryModels puts in a bundle, so both must build names
 * with modelName.
 */
#include "ombra/scenery.h"

#include <glm/gtc/quaternion.hpp>

#include "ombra/hash.h"
#include "ombra/models.h"
#include "ombra/noise.h"

namespace vesk::ombra {
namespace {

constexpr const char* sceneryMaterial = "scenery";
// Added to the world's seed, these give the forest noise and the plots separate random sequences.
constexpr std::uint32_t forestSeed = 600, plotSeed = 700;
constexpr double forestSize = 420;  // m
constexpr double plotSize = 20;     // m; a plot holds one tree or rock at most
// Tile sides in metres. Tiles grow with distance, so these set how far scenery is seen and what it costs.
constexpr double largestWithNodes = 128, largestWithAllTrees = 256, largestWithTrees = 512;

/// A tree or a rock.
struct Prop {
    Model model;
    int tint;
    glm::dvec2 point;
    glm::dvec3 scale;
    double yaw;
    bool prominent;  ///< still shown where woods are thinned out
};

std::string modelName(Model model, int tint) {
    constexpr const char* names[] = {"pine", "broadleaf", "rock"};
    return names[int(model)] + std::to_string(tint);
}

/// Looks at the finest relief, so that a prop is the same whichever tile shows it.
Site survey(const Definition& world, const Relief& relief, glm::dvec2 point) {
    constexpr double step = 4;
    const auto height = [&](double x, double y) {
        return relief.height(point + glm::dvec2(x, y), world.tileSystem.maxLod);
    };
    const float here = height(0, 0);
    const glm::vec2 rise(height(step, 0) - here, height(0, step) - here);
    // The differences are fractions of the world's altitude range, so they are turned into metres
    // of rise per metre: 0.01 over the 4 m step in a world 1000 m tall is 10 / 4 = 2.5.
    return {point, here, steepness(rise * float((world.maxAltitude - world.minAltitude) / step))};
}

/// From 0 above the tree line, on cliffs and at the water to 1 where any tree would grow.
float fertility(const Definition& world, const Site& site) {
    // Water stands at altitude 0. Growth starts 3 m above it and is full from 9 m; 6 m gives one
    // half. A world without water skips this limit.
    const float dry = world.water ? glm::smoothstep(3.0f, 9.0f, float(world.altitude(site.height))) : 1;
    return dry * (1 - glm::smoothstep(0.48f, 0.58f, site.height)) *
           (1 - glm::smoothstep(0.34f, 0.46f, site.slope));
}

std::optional<Prop> propOnPlot(const Definition& world, const Relief& relief, std::int64_t x,
                               std::int64_t y) {
    // The order of the draws is part of the result: adding or moving one changes the plots of
    // existing worlds. Braced lists evaluate from left to right, so draws inside them keep their
    // order too.
    CellRandom random(x, y, world.seed + plotSeed);
    // Staying 2 m inside the 20 m plot keeps props of neighbouring plots at least 4 m apart.
    const glm::dvec2 within{random.range(0.1f, 0.9f), random.range(0.1f, 0.9f)};
    const Site site = survey(world, relief, (glm::dvec2(x, y) + within) * plotSize);
    const float lot = random.value(), size = random.value(), girth = random.range(0.85f, 1.2f);
    // The power favours low tints: a draw of 0.5 becomes about 0.35 before it is scaled and cut to
    // a whole number.
    Prop prop{Model::rock,          int(std::pow(random.value(), 1.5f) * modelTints),
              site.point,           {girth, girth, 1},
              random.range(0, 360), size > 0.55f};

    // Trees take the low end of the lot and rocks the high end. Deep fertile forest plants below
    // 0.765, open fertile ground below 0.015, while a rock needs a lot above 0.8625 even on the
    // steepest slope allowed, so the two never compete for a plot.
    if (world.trees && lot < 0.75f * forestDensity(world, site) + 0.015f * fertility(world, site)) {
        // A threshold drawn for each tree blends the two kinds: all broadleaf up to height 0.25,
        // all pine above 0.38, and a mixture between.
        prop.model = site.height > random.range(0.25f, 0.38f) ? Model::pine : Model::broadleaf;
        prop.scale *= glm::mix(13.0f, 25.0f, size);
        return prop;
    }
    const bool dry = !world.water || world.altitude(site.height) > 0;
    if (world.rocks && dry && site.slope < 0.45f && 1 - lot < 0.025f + 0.25f * site.slope) {
        // Squaring the size makes large rocks rare: 0.5 gives a scale of 2.15, not the 3.1 halfway
        // between the limits.
        prop.scale *= glm::dvec3(1.3, 1, 1) * glm::mix(1.2, 5.0, double(size * size));
        return prop;
    }
    return std::nullopt;
}

std::vector<Prop> propsOnTile(const Definition& world, const Relief& relief, const Tile& tile) {
    // Both corners come from Tile::point, so this tile's high edge is exactly the next one's low
    // edge, without a rounding gap.
    const glm::dvec2 low = tile.point(0, 0, 2), high = tile.point(1, 1, 2);
    std::vector<Prop> props;
    // Starts at the plot that holds the low edge, even if it begins outside: a tile from 50 m to
    // 100 m visits plots 2 to 4.
    for (auto y = std::int64_t(std::floor(low.y / plotSize)); double(y) * plotSize < high.y; ++y) {
        for (auto x = std::int64_t(std::floor(low.x / plotSize)); double(x) * plotSize < high.x; ++x) {
            const std::optional<Prop> prop = propOnPlot(world, relief, x, y);
            // Low edge included, high edge excluded: a prop in a plot that two tiles share goes to
            // just one of them.
            if (prop && glm::all(glm::greaterThanEqual(prop->point, low)) &&
                glm::all(glm::lessThan(prop->point, high)))
                props.push_back(*prop);
        }
    }
    return props;
}

void addDistantTree(Mesh& grove, const Prop& tree, glm::vec3 foot) {
    const glm::quat turn = glm::angleAxis(glm::radians(float(tree.yaw)), glm::vec3(0, 0, 1));
    const Mesh mesh = distantTreeMesh(tree.model, tree.tint);
    // Must run before the vertices are appended, while the size still counts those of earlier
    // trees: after 8 vertices, index 3 becomes 11.
    for (const int index : mesh.indices) grove.indices.push_back(int(grove.vertices.size()) + index);
    for (const Vertex& vertex : mesh.vertices)
        grove.vertices.push_back(
            {foot + turn * (vertex.position * glm::vec3(tree.scale)), turn * vertex.normal, vertex.uv});
}

}  // namespace

float forestDensity(const Definition& world, const Site& site) {
    const float soil = fertility(world, site);
    // Barren ground skips the noise, which costs more than the fertility test.
    if (soil == 0) return 0;
    return soil *
           glm::smoothstep(0.04f, 0.2f, fractal(site.point / forestSize, world.seed + forestSeed, 3, 0.55f));
}

void addSceneryModels(Bundle& bundle) {
    for (const Model model : {Model::pine, Model::broadleaf, Model::rock})
        for (int tint = 0; tint < modelTints; ++tint)
            bundle.meshes[modelName(model, tint)] = modelMesh(model, tint);
    bundle.textures[sceneryMaterial] = modelPalette();
    bundle.materials[sceneryMaterial] = {.texture = sceneryMaterial};
}

void addScenery(const Definition& world, const Relief& relief, const HeightGrid& grid,
                const std::string& name, Bundle& bundle) {
    const Tile& tile = grid.tile();
    const double side = std::max(tile.size.x, tile.size.y);
    if (side > largestWithTrees) return;
    Mesh grove;
    for (const Prop& prop : propsOnTile(world, relief, tile)) {
        // Taken from this tile's grid and not from survey, whose finest relief may differ from the
        // coarser ground shown here.
        const double altitude = grid.surface(prop.point);
        // A side of 100 m gives nodes, 200 m a grove of all its trees, 400 m a grove of the
        // prominent ones, and 600 m has already returned. Rocks appear only as nodes.
        if (side <= largestWithNodes) {
            const std::string model = modelName(prop.model, prop.tint);
            const Node node{model, sceneryMaterial, {prop.point, altitude}, prop.scale, {0, 0, prop.yaw}};
            // The node count makes the name unique, as it grows with each insertion; emplace would
            // silently skip a repeated name.
            bundle.nodes.emplace(name + ":" + model + "_" + std::to_string(bundle.nodes.size()), node);
        } else if (prop.model != Model::rock && (prop.prominent || side <= largestWithAllTrees)) {
            // Kept relative to the tile's corner, which the grove's node adds back, because floats
            // are coarse far out: at 100,000,000 m they step by 8 m.
            addDistantTree(grove, prop, glm::vec3(prop.point - tile.corner(), altitude));
        }
    }
    if (grove.indices.empty()) return;
    const std::string groveName = name + ":grove";
    bundle.meshes[groveName] = std::move(grove);
    bundle.nodes[groveName] = {groveName, sceneryMaterial, {tile.corner(), 0}};
}

}  // namespace vesk::ombra
