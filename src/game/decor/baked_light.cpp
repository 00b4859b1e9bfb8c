/*
 * Gives renderers their part of a lightmap at the start. A template finds the base with its number
 * and copies the settings over, and each `BakedLight` then puts its own into its material. It
 * reads them only in its `onStart`, so later changes to the fields have no effect.
 */
#include "game/decor/baked_light.h"

#include "engine/render/renderer.h"

namespace vesk {

void BakedLight::onStart() {
    Material& material = *node().get<Renderer>()->material();
    material.texture = scene().find<Lightmaps>()->maps.at(lightmapIndex);
    // A value of {0.5, 0.5, 0.25, 0} shows a half-size part that begins a quarter across.
    material.tiling = {lightmapScaleOffset.x, lightmapScaleOffset.y};
    material.offset = {lightmapScaleOffset.z, lightmapScaleOffset.w};
}

void LightmapTemplate::onStart() {
    for (const Ref<LightmapBase>& base : scene().findAll<LightmapBase>())
        if (base->lightmapId == lightmapID) copyFrom(base->node());
}

void LightmapTemplate::copyFrom(Node& base) {
    const auto theirs = base.getAllInChildren<Renderer>(), own = node().getAllInChildren<Renderer>();
    if (theirs.size() != own.size())
        log().warning("{} is not built like {}, so only the first of its renderers get baked light",
                      node().path(), base.path());
    // Renderers are paired by order: with five against three, the first three pairs are handled.
    for (std::size_t i = 0; i < std::min(theirs.size(), own.size()); ++i) {
        const Ref<BakedLight> baked = theirs[i]->node().get<BakedLight>();
        if (!baked) continue;
        BakedLight& copy = own[i]->node().getOrAdd<BakedLight>();
        copy.lightmapIndex = baked->lightmapIndex;
        copy.lightmapScaleOffset = baked->lightmapScaleOffset;
    }
}

}  // namespace vesk
