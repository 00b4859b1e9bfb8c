#include "engine/render/terrain_patches.h"

namespace vesk {
namespace {

constexpr int cells = 16;                 // along a patch's side
constexpr float errorPerMetre = 0.025f;  // of distance. Light comes from a map, so only outlines suffer
constexpr float exactWithin = 12;         // metres, where wheels and their tracks must lie true
constexpr std::size_t mostMeshes = 320;
constexpr int trackEdge = 200;  // in the alpha of the tracks

/// Deep enough to meet a neighbour that is two levels coarser.
void hangSkirts(TerrainPatches::Patch& patch, float parentError, float grandparentError) {
    patch.skirt = patch.error + grandparentError + 0.05f;
    for (auto& quarter : patch.quarters) hangSkirts(quarter, patch.error, parentError);
}

}  // namespace

TerrainPatches::TerrainPatches(Asset<TerrainData> land) : data(std::move(land)) {
    int stride = 1;
    while (stride * cells < std::max(data->points.x, data->points.y) - 1) stride *= 2;
    root_ = measure({0, 0}, stride);
    hangSkirts(root_, root_.error, root_.error);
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

Mesh TerrainPatches::meshOf(const Patch& patch) const {
    const glm::ivec2 reach = pointOf(patch, glm::ivec2(cells)) - patch.first;
    const glm::ivec2 count = (reach + patch.stride - 1) / patch.stride;
    const auto index = [&](int x, int z) { return static_cast<std::uint32_t>(z * (count.x + 1) + x); };
    Mesh mesh;
    auto& indices = mesh.parts.emplace_back();
    for (int z = 0; z <= count.y; ++z) {
        for (int x = 0; x <= count.x; ++x) {
            const glm::ivec2 point = pointOf(patch, {x, z});
            const Vec2 share = Vec2(point) / Vec2(data->points - 1), place = share * data->size;
            mesh.vertices.push_back(
                {{place.x, data->height(point.x, point.y), place.y}, data->normal(point.x, point.y), share});
            if (x < count.x && z < count.y)
                indices.insert(indices.end(), {index(x, z), index(x, z + 1), index(x + 1, z), index(x + 1, z),
                                               index(x, z + 1), index(x + 1, z + 1)});
        }
    }
    // A gap is seen from the lower side, so each skirt faces outwards.
    const auto hang = [&](std::uint32_t left, std::uint32_t right) {
        const auto below = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const std::uint32_t top : {left, right})
            mesh.vertices.emplace_back(Vertex(mesh.vertices[top])).position.y -= patch.skirt;
        indices.insert(indices.end(), {left, right, below, below, right, below + 1});
    };
    for (int x = 0; x < count.x; ++x) {
        hang(index(x, 0), index(x + 1, 0));
        hang(index(x + 1, count.y), index(x, count.y));
    }
    for (int z = 0; z < count.y; ++z) {
        hang(index(0, z + 1), index(0, z));
        hang(index(count.x, z), index(count.x, z + 1));
    }
    return mesh;
}

void TerrainPatches::descend(Patch& patch, const DrawList& list, Vec3 origin,
                             std::vector<const Patch*>& chosen) {
    const Bounds box{patch.bounds.min + origin, patch.bounds.max + origin};
    if (!list.sees(box)) return;
    const float away = box.distanceTo(list.viewer.position) / list.viewer.detail;
    if (!patch.quarters.empty() && patch.error > errorPerMetre * (away - exactWithin)) {
        for (Patch& quarter : patch.quarters) descend(quarter, list, origin, chosen);
        return;
    }
    if (!patch.mesh) {
        patch.mesh = std::make_unique<Mesh>(meshOf(patch));
        meshed_.push_back(&patch);
    }
    patch.lastSeen = looks_;
    chosen.push_back(&patch);
}

void TerrainPatches::forgetOldest() {
    std::ranges::sort(meshed_, std::greater(), &Patch::lastSeen);
    while (meshed_.size() > mostMeshes * 3 / 4 && meshed_.back()->lastSeen + 4 < looks_) {
        meshed_.back()->mesh.reset();
        meshed_.pop_back();
    }
}

std::vector<const TerrainPatches::Patch*> TerrainPatches::choose(const DrawList& list, Vec3 origin) {
    ++looks_;
    if (meshed_.size() > mostMeshes) forgetOldest();
    std::vector<const Patch*> chosen;
    descend(root_, list, origin, chosen);
    return chosen;
}

}  // namespace vesk
