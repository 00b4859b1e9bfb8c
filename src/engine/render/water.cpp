#include "engine/render/water.h"

#include "engine/render/draw_list.h"
#include "engine/render/terrain.h"

namespace vesk {
namespace {

constexpr float deepest = 4;         // metres that the depth map spans, as in water.glsl
constexpr float restingSway = 0.5f;  // a sheet that bobs no further keeps its depth map

}  // namespace

Asset<Material> Water::defaultMaterial() const { return resources().get<Material>("engine/water"); }

void Water::prepare() {
    preparedSize_ = size;
    preparedAt_ = node().position();
    const auto corner = [&](Vec2 uv) {
        return Vertex{Vec3(size.x * (uv.x - 0.5f), 0, size.y * (uv.y - 0.5f)), axis::up, uv};
    };
    sheet_.clear();
    sheet_.addQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));

    const auto terrains = scene().findAll<Terrain>();
    const glm::ivec2 texels = clamp(glm::ivec2(size * 2.f), 2, terrains.empty() ? 2 : 512);
    depths_ = std::make_shared<Texture>(texels);
    depths_->wrap = Texture::Wrap::Clamp;
    depths_->mipmaps = false;
    for (int z = 0; z < texels.y; ++z) {
        for (int x = 0; x < texels.x; ++x) {
            const Vec3 point = node().toWorld(corner((Vec2(x, z) + 0.5f) / Vec2(texels)).position);
            // The map starts a little above the shore, so that filtering finds the waterline exactly.
            for (const Ref<Terrain>& terrain : terrains)
                if (terrain->covers(point))
                    depths_->set(x, z, Color{} * ((point.y - terrain->heightAt(point) + 1) / (deepest + 1)));
        }
    }
}

void Water::submit(DrawList& list) {
    if (list.viewer.forShadows) return;
    if (!depths_ || size != preparedSize_ || distance(node().position(), preparedAt_) > restingSway)
        prepare();
    const Bounds box = sheet_.keptBounds().transformed(node().matrix());
    if (list.sees(box))
        list.add({.mesh = &sheet_, .matrix = node().matrix(), .bounds = box, .groundMap = depths_.get()},
                 drawnMaterials());
}

}  // namespace vesk
