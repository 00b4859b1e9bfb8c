#include "engine/render/terrain_patches.h"

namespace vesk {
namespace {

constexpr int cells = 16;              // along a patch's side
constexpr int blockCells = 2;          // along the side of a block, which a lamp lights apart
constexpr float errorPerMetre = 0.1f;  // of distance. Light comes from a map, so only outlines suffer
constexpr float exactWithin = 12;      // metres, where wheels and their tracks must lie true
constexpr std::size_t mostMeshes = 320;
constexpr int trackEdge = 200;        // in the alpha of the tracks
constexpr float wallBelowLowest = 2;  // metres of the outer wall below the terrain's floor

/// Deep enough to meet a neighbour that is two levels coarser.
void hangSkirts(TerrainPatches::Patch& patch, float parentError, float grandparentError) {
    patch.parentError = parentError;
    patch.skirt = patch.error + grandparentError + 0.05f;
    for (auto& quarter : patch.quarters) hangSkirts(quarter, patch.error, parentError);
}

/// Whether `corner` lies below the line through the tops `a` and `b`, so that a triangle from them to it
/// stays below the ground.
bool liesBelow(Vec3 corner, Vec3 a, Vec3 b) {
    const Vec2 along(b.x - a.x, b.z - a.z);
    const float share = dot(Vec2(corner.x - a.x, corner.z - a.z), along) / dot(along, along);
    return corner.y < a.y + (b.y - a.y) * share;
}

/// Hangs a skirt from the rim's vertices, given from left to right as seen from outside, down to a level line
/// `depth` below the lowest. A bottom corner serves each next stretch of the rim that it lies below, so a
/// gentle edge takes little more than a triangle a stretch.
void hangSkirt(Mesh& mesh, std::span<const std::uint32_t> rim, float depth) {
    float bottom = INFINITY;
    for (const std::uint32_t top : rim) bottom = std::min(bottom, mesh.vertices[top].position.y);
    const auto below = [&](std::uint32_t top) {
        mesh.vertices.emplace_back(Vertex(mesh.vertices[top])).position.y = bottom - depth;
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };
    auto& indices = mesh.parts.back();
    const auto at = [&](std::uint32_t vertex) { return mesh.vertices[vertex].position; };
    std::uint32_t corner = below(rim.front());
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        if (!liesBelow(at(corner), at(rim[i]), at(rim[i + 1]))) {
            const std::uint32_t next = below(rim[i]);
            indices.insert(indices.end(), {corner, rim[i], next});
            corner = next;
        }
        indices.insert(indices.end(), {rim[i], rim[i + 1], corner});
    }
    const std::uint32_t last = below(rim.back());
    indices.insert(indices.end(), {corner, rim.back(), last});
}

/// Closes the terrain's outer edge with a wall from the rim's vertices, given from left to right as seen from
/// outside, down to `floor`. The wall's vertices face `outwards` and carry, in the colour's green, that they
/// are a wall, and in its blue how far they lie below the rim, for the shader to paint a cut through the
/// ground.
void buildWall(Mesh& mesh, std::span<const std::uint32_t> rim, Vec3 outwards, float floor) {
    auto& indices = mesh.parts.back();
    const auto wallVertex = [&](std::uint32_t top, float height) {
        Vertex vertex = mesh.vertices[top];
        const float below = vertex.position.y - height;
        vertex.position.y = height;
        vertex.normal = outwards;
        vertex.color = {below == 0 ? vertex.color.r : 0, 1, below, 1};
        mesh.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };
    std::uint32_t top = wallVertex(rim.front(), mesh.vertices[rim.front()].position.y);
    std::uint32_t bottom = wallVertex(rim.front(), floor);
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const std::uint32_t nextTop = wallVertex(rim[i], mesh.vertices[rim[i]].position.y);
        const std::uint32_t nextBottom = wallVertex(rim[i], floor);
        indices.insert(indices.end(), {top, nextTop, bottom, bottom, nextTop, nextBottom});
        top = nextTop;
        bottom = nextBottom;
    }
}

/// A patch on the terrain's outer edge holds its wall too.
void lowerBorders(TerrainPatches::Patch& patch, glm::ivec2 last, float floor) {
    const glm::ivec2 reach = patch.first + patch.stride * cells;
    const bool onEdge = patch.first.x == 0 || patch.first.y == 0 || reach.x >= last.x || reach.y >= last.y;
    if (!onEdge) return;
    patch.bounds.min.y = floor;
    for (auto& quarter : patch.quarters) lowerBorders(quarter, last, floor);
}

}  // namespace

TerrainPatches::TerrainPatches(Asset<TerrainData> land) : data(std::move(land)) {
    int stride = 1;
    while (stride * cells < std::max(data->points.x, data->points.y) - 1) stride *= 2;
    root_ = measure({0, 0}, stride);
    hangSkirts(root_, root_.error, root_.error);
    root_.parentError = 0;
    floor_ = std::min(root_.bounds.min.y, 0.f) - wallBelowLowest;
    lowerBorders(root_, data->points - 1, floor_);
}

glm::ivec2 TerrainPatches::pointOf(const Patch& patch, glm::ivec2 vertex) const {
    return min(patch.first + vertex * patch.stride, data->points - 1);
}

TerrainPatches::Patch TerrainPatches::measure(glm::ivec2 first, int stride) const {
    Patch patch{.first = first, .stride = stride};
    if (stride == 1) {
        const glm::ivec2 last = pointOf(patch, glm::ivec2(cells));
        const Vec2 cell = data->cellSize();
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x)
                patch.bounds.include(Vec3(x * cell.x, data->height(x, z), z * cell.y));
        patch.tracked = hasTrack(patch);
        return patch;
    }
    for (int i = 0; i < 4; ++i) {
        const glm::ivec2 corner = first + glm::ivec2(i % 2, i / 2) * (stride * cells / 2);
        if (any(greaterThanEqual(corner, data->points - 1))) continue;
        const Patch& quarter = patch.quarters.emplace_back(measure(corner, stride / 2));
        patch.bounds.include(quarter.bounds);
        patch.error = std::max(patch.error, quarter.error);
        patch.tracked |= quarter.tracked;
    }
    patch.error = std::hypot(patch.error, errorAgainstQuarters(patch));
    return patch;
}

float TerrainPatches::errorAgainstQuarters(const Patch& patch) const {
    const auto missed = [&](glm::ivec2 from, glm::ivec2 to) {
        const glm::ivec2 a = pointOf(patch, from), b = pointOf(patch, to), between = (a + b) / 2;
        return std::abs((data->height(a.x, a.y) + data->height(b.x, b.y)) / 2 -
                        data->height(between.x, between.y));
    };
    float most = 0;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            most = std::max({most, missed({x, z}, {x + 1, z}), missed({x, z}, {x, z + 1}),
                             missed({x + 1, z}, {x, z + 1})});
    return most;
}

bool TerrainPatches::hasTrack(const Patch& patch) const {
    if (!data->tracks) return false;
    const glm::ivec2 last = data->tracks->size() - 1;
    const auto texel = [&](Vec3 point, int margin) {
        return clamp(glm::ivec2(Vec2(point.x, point.z) / data->size * Vec2(last)) + margin, {0, 0}, last);
    };
    const glm::ivec2 from = texel(patch.bounds.min, -1), to = texel(patch.bounds.max, 2);
    for (int z = from.y; z <= to.y; ++z)
        for (int x = from.x; x <= to.x; ++x)
            if (data->tracks->at(x, z).a < trackEdge) return true;
    return false;
}

/// Where the vertex would lie on its parent's coarser triangles: between its neighbours on the parent's
/// edges, or, in a parent's cell, on its diagonal.
float TerrainPatches::coarseHeight(glm::ivec2 vertex, glm::ivec2 point, int stride) const {
    const glm::ivec2 odd = vertex % 2;
    if (odd == glm::ivec2(0)) return data->height(point.x, point.y);
    const glm::ivec2 step = odd.x && odd.y ? glm::ivec2(stride, -stride) : odd * stride;
    const auto at = [&](glm::ivec2 p) {
        p = clamp(p, glm::ivec2(0), data->points - 1);
        return data->height(p.x, p.y);
    };
    return (at(point + step) + at(point - step)) / 2;
}

namespace {

/// The blocks of a patch's cells in the order of a Z, so that those near each other mostly follow each other.
std::vector<glm::ivec2> blocksInZ(glm::ivec2 count) {
    const int side = cells / blockCells;
    std::vector<glm::ivec2> blocks;
    for (int i = 0; i < side * side; ++i) {
        glm::ivec2 block(0);
        for (int bit = 0; (1 << bit) < side; ++bit)
            block += glm::ivec2((i >> (2 * bit)) & 1, (i >> (2 * bit + 1)) & 1) << bit;
        if (all(lessThan(block * blockCells, count))) blocks.push_back(block);
    }
    return blocks;
}

}  // namespace

Mesh TerrainPatches::meshOf(const Patch& patch, std::vector<MeshPiece>& pieces) const {
    const glm::ivec2 reach = pointOf(patch, glm::ivec2(cells)) - patch.first;
    const glm::ivec2 count = (reach + patch.stride - 1) / patch.stride;
    const auto index = [&](int x, int z) { return static_cast<std::uint32_t>(z * (count.x + 1) + x); };
    Mesh mesh;
    auto& indices = mesh.parts.emplace_back();
    for (int z = 0; z <= count.y; ++z) {
        for (int x = 0; x <= count.x; ++x) {
            const glm::ivec2 point = pointOf(patch, {x, z});
            const Vec2 share = Vec2(point) / Vec2(data->points - 1), place = share * data->size;
            const float height = data->height(point.x, point.y);
            // The terrain's shader reads the way to the parent's shape from the colour's red.
            const Color toParent{coarseHeight({x, z}, point, patch.stride) - height, 0, 0, 1};
            mesh.vertices.push_back(
                {{place.x, height, place.y}, data->normal(point.x, point.y), share, toParent});
        }
    }
    // Where the patch has turned into its parent's shape, too.
    const auto holdCorner = [&](MeshPiece& piece, std::size_t corner) {
        const Vertex& vertex = mesh.vertices[corner];
        piece.bounds.include(vertex.position);
        piece.bounds.include(vertex.position + axis::up * vertex.color.r);
    };
    pieces.clear();
    for (const glm::ivec2& block : blocksInZ(count)) {
        MeshPiece& piece = pieces.emplace_back(MeshPiece{.first = indices.size()});
        const glm::ivec2 from = block * blockCells, to = min(from + blockCells, count);
        for (int z = from.y; z < to.y; ++z)
            for (int x = from.x; x < to.x; ++x)
                indices.insert(indices.end(), {index(x, z), index(x, z + 1), index(x + 1, z), index(x + 1, z),
                                               index(x, z + 1), index(x + 1, z + 1)});
        for (int z = from.y; z <= to.y; ++z)
            for (int x = from.x; x <= to.x; ++x) holdCorner(piece, index(x, z));
        piece.count = indices.size() - piece.first;
    }
    // A gap is seen from the lower side, so each skirt faces outwards. On the terrain's outer edge, where no
    // neighbour's ground comes, a wall closes it instead, as the side of a block of ground.
    std::vector<std::uint32_t> rim;
    const glm::ivec2 last = data->points - 1;
    const auto side = [&](glm::ivec2 from, glm::ivec2 step, int steps, Vec3 outwards, bool outer) {
        MeshPiece& piece = pieces.emplace_back(MeshPiece{.first = indices.size()});
        rim.clear();
        for (int i = 0; i <= steps; ++i) {
            rim.push_back(index(from.x + step.x * i, from.y + step.y * i));
            holdCorner(piece, rim.back());
        }
        const std::size_t bottoms = mesh.vertices.size();
        if (outer)
            buildWall(mesh, rim, outwards, floor_);
        else
            hangSkirt(mesh, rim, patch.skirt);
        for (std::size_t bottom = bottoms; bottom < mesh.vertices.size(); ++bottom) holdCorner(piece, bottom);
        piece.count = indices.size() - piece.first;
    };
    const glm::ivec2 end = patch.first + reach;
    side({0, 0}, {1, 0}, count.x, -axis::forward, patch.first.y == 0);
    side({count.x, count.y}, {-1, 0}, count.x, axis::forward, end.y == last.y);
    side({0, count.y}, {0, -1}, count.y, -axis::right, patch.first.x == 0);
    side({count.x, 0}, {0, 1}, count.y, axis::right, end.x == last.x);
    return mesh;
}

namespace {

/// A patch turns into its parent's shape as it nears the distance where the parent takes its place, and its
/// quarters come in with its shape, so that none shows a jump when they change over.
float morphAt(const TerrainPatches::Patch& patch, float away) {
    const float own = patch.error / errorPerMetre + exactWithin,
                parents = patch.parentError / errorPerMetre + exactWithin;
    if (parents - own < 0.01f) return 0;
    return std::clamp((away - own) / (parents - own), 0.f, 1.f);
}

}  // namespace

void TerrainPatches::descend(Patch& patch, const DrawList& list, Vec3 origin, std::vector<Chosen>& chosen) {
    const Bounds box{patch.bounds.min + origin, patch.bounds.max + origin};
    if (!list.sees(box)) return;
    const float away = box.distanceTo(list.viewer.position) / list.viewer.detail;
    if (!patch.quarters.empty() && patch.error > errorPerMetre * (away - exactWithin)) {
        for (Patch& quarter : patch.quarters) descend(quarter, list, origin, chosen);
        return;
    }
    if (!patch.mesh) {
        patch.mesh = std::make_unique<Mesh>(meshOf(patch, patch.pieces));
        meshed_.push_back(&patch);
    }
    patch.lastSeen = looks_;
    chosen.push_back({&patch, morphAt(patch, away)});
}

void TerrainPatches::forgetOldest() {
    std::ranges::sort(meshed_, std::greater(), &Patch::lastSeen);
    while (meshed_.size() > mostMeshes * 3 / 4 && meshed_.back()->lastSeen + 4 < looks_) {
        meshed_.back()->mesh.reset();
        meshed_.pop_back();
    }
}

std::vector<TerrainPatches::Chosen> TerrainPatches::choose(const DrawList& list, Vec3 origin) {
    ++looks_;
    if (meshed_.size() > mostMeshes) forgetOldest();
    std::vector<Chosen> chosen;
    descend(root_, list, origin, chosen);
    return chosen;
}

}  // namespace vesk
