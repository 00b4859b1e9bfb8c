/*
 * Turns the finished land, paint and stands into descriptions of scene nodes: terrain, walls and
 * scenery, then sky and water where the landscape has them. Bulky data such as heights, textures,
 * instances and shapes is held by shared pointers inside the `Data`. One rectangle, the map drawn
 * in by part of its margin, decides both where the walls stand and which plants get a collider.
 */
#include "content/landscape/scenery.h"

#include <span>

#include "engine/render/terrain_data.h"

namespace vesk {
namespace {

constexpr float walledShare = 0.45f;  // of the margin: from within the walls the map's edge is not seen
constexpr float seaReach = 3000;

Asset<Texture> textureOf(const Grid<Paint>& paint, Pixel Paint::*channel) {
    auto texture = std::make_shared<Texture>(glm::ivec2(paint.count));
    texture->wrap = Texture::Wrap::Clamp;
    // Writes in place, so the texture must already hold `count` times `count` pixels.
    std::ranges::transform(paint.values, texture->pixels.begin(), channel);
    return texture;
}

Data terrainNode(const Land& land, const Grid<Paint>& paint) {
    auto terrain = std::make_shared<TerrainData>();
    terrain->points = glm::ivec2(land.relief.heights().count);
    terrain->size = land.area.size();
    terrain->heights = land.relief.heights().values;
    // A wheel takes the last layer with any weight at all, so each point has just one.
    terrain->layerCount = groundCount;
    terrain->weightPoints = glm::ivec2(paint.count);
    // Weights lie point by point, one for each ground, and start at 0: sand, number 2, at point 2
    // sets entry 2 * 6 + 2 = 14.
    terrain->weights.resize(paint.values.size() * groundCount);
    for (std::size_t i = 0; i < paint.values.size(); ++i)
        terrain->weights[i * groundCount + static_cast<std::size_t>(paint.values[i].ground)] = 255;
    terrain->colors = textureOf(paint, &Paint::color);
    terrain->tracks = textureOf(paint, &Paint::track);
    // The drawn terrain and its collider share one `TerrainData`, so what is seen and what is
    // driven on cannot drift apart.
    const Data fields = Data::map({{"data", terrain}});
    return Data::map({{"use", "course/terrain"},
                      {"position", atHeight(land.area.min, 0)},
                      {"Terrain", fields},
                      {"TerrainCollider", fields}});
}

Data waterNode(const Land& land, const Landscape::Waters& water) {
    // With a shore, the water is a square of 3000 centred on the map, reaching 1500 each way
    // whatever the map's size.
    const Vec2 size = water.shore == 0 ? land.area.size() : Vec2{seaReach};
    return water.node.overlaid(Data::map({{"name", "water"},
                                          {"position", atHeight(land.area.center(), water.level)},
                                          {"Water", Data::map({{"size", size}})}}));
}

Data skyNode(const Landscape& landscape) {
    // The bearing tells where the sun stands, while its light travels away from there, hence the
    // half turn: 120 becomes 300.
    const Data sun = Data::map({{"rotation", Vec3{landscape.sun.x, landscape.sun.y + 180, 0}}});
    return landscape.sky.overlaid(Data::map({{"name", "Sky"}, {"edit", Data::map({{"Sun", sun}})}}));
}

Asset<Mesh> litAsGround(const Mesh& mesh) {
    // The mesh is a shared asset, so only a copy may have its normals turned upwards.
    auto copy = std::make_shared<Mesh>(mesh);
    for (Vertex& vertex : copy->vertices) vertex.normal = axis::up;
    return copy;
}

Data standNode(const Stand& stand) {
    const Plant& plant = stand.plant;
    // The level after the last has no mesh, which ends the drawing.
    const auto mesh = [&](std::size_t level) -> Data {
        if (level == plant.levels.size()) return {};
        return plant.flatLit ? litAsGround(*plant.levels[level].mesh) : plant.levels[level].mesh;
    };
    Data::List levels;
    // A plant's level says how far it is drawn, the renderer's from where a mesh takes over, so
    // each distance goes with the next mesh. Levels up to 30 and 100 become the first mesh from
    // the start, the second from 30 and nothing from 100.
    for (std::size_t i = 0; i < plant.levels.size(); ++i)
        levels.push_back(Data::map({{"from", plant.levels[i].distance}, {"mesh", mesh(i + 1)}}));
    Data renderer = Data::map({{"mesh", mesh(0)},
                               {"levels", Data::list(std::move(levels))},
                               {"castShadows", plant.castShadows},
                               {"instances", std::make_shared<Instances>(Instances{stand.placements})}});
    if (plant.material) renderer = renderer.with("materials", Data::list({plant.material}));
    return Data::map({{"name", stand.name}, {"InstancedRenderer", renderer}});
}

Data solidsNode(std::span<const Stand> stands, const Box2& reachable) {
    auto list = std::make_shared<ShapeList>();
    for (const Stand& stand : stands) {
        if (!stand.plant.solid) continue;
        const Shape& shape = *stand.plant.solid;
        // Plants beyond the walls are out of reach and get no collider. For the others the shape's
        // centre is scaled in the plant's own axes, then turned, then moved into place.
        for (const Instance& placed : stand.placements)
            if (reachable.contains(onMap(placed.position)))
                list->shapes.push_back({shape.kind,
                                        placed.position + placed.rotation * (shape.center * placed.scale),
                                        shape.size * placed.scale, placed.rotation * shape.rotation});
    }
    return Data::map({{"name", "Solids"}, {"SceneryCollider", Data::map({{"list", list}})}});
}

Data wallsNode(const Box2& reachable) {
    auto list = std::make_shared<ShapeList>();
    const Vec2 size = reachable.size();
    // Each wall is centred on one side of the rectangle and runs 4 longer than it, so the corners
    // close. For 400 by 300, the wall towards +x stands 200 from the centre and measures 4 by 304.
    for (const Vec2& way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        list->shapes.push_back({Shape::Kind::Box, atHeight(reachable.center() + way * size / 2.f, 0),
                                atHeight(size * (1.f - glm::abs(way)) + 4.f, 800)});
    return Data::map(
        {{"name", "Walls"}, {"layer", "IgnoreRaycast"}, {"SceneryCollider", Data::map({{"list", list}})}});
}

/// The solids of the stands, and a node for each stand that has any placements.
Data::List standNodes(std::span<const Stand> stands, const Box2& reachable) {
    // The solids' node is there even when its list is empty.
    Data::List nodes{solidsNode(stands, reachable)};
    for (const Stand& stand : stands)
        if (!stand.placements.empty()) nodes.push_back(standNode(stand));
    return nodes;
}

}  // namespace

Data::List sceneryNodes(const Land& land, const Grid<Paint>& paint, const std::vector<Stand>& stands,
                        std::size_t plants) {
    // With a margin of 200 the rectangle is drawn in by 110 on each side, which leaves 90 of the
    // margin within the walls.
    const Box2 reachable = land.area.grown((walledShare - 1) * land.landscape.margin);
    // The first `plants` stands go under Vegetation and the rest straight under Scenery. The
    // caller must keep that order, and the number must not exceed that of the stands.
    const std::span<const Stand> all(stands), grown = all.first(plants);
    Data::List scenery = standNodes(all.subspan(plants), reachable);
    scenery.push_back(Data::map({{"use", "course/vegetation"},
                                 {"name", "Vegetation"},
                                 {"children", Data::list(standNodes(grown, reachable))}}));
    Data::List nodes{terrainNode(land, paint), wallsNode(reachable),
                     Data::map({{"name", "Scenery"}, {"children", Data::list(std::move(scenery))}})};
    if (land.landscape.sky) nodes.push_back(skyNode(land.landscape));
    if (land.landscape.water) nodes.push_back(waterNode(land, *land.landscape.water));
    return nodes;
}

}  // namespace vesk
