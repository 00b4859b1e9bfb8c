/*
 * Changes how surfaces look: sliding texture offsets, tiling, transparency, the sky and a mesh's
 * size. The two scrollers work in the late update and hand their offset to a common base, which
 * applies it to one material slot; the sky and the mesh are set up once.
 */
#include "game/decor/surfaces.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"

namespace vesk {

void TextureSlider::onCreate() {
    if (textureName != "_MainTex")
        log().error("{}: a material has no texture '{}'", node().path(), textureName);
}

void TextureSlider::slideTo(Renderer& renderer, Vec2 offset) const {
    // The texture's name plays no part here; it is only checked in onCreate.
    if (renderer.enabled()) renderer.material(materialIndex)->offset = offset;
}

void ScrollUV::onStart() {
    if (!_cachedRenderer) _cachedRenderer = node().get<Renderer>();
}

void ScrollUV::onLateUpdate() {
    uvOffset += uvAnimationRate * dt();
    // Takes a whole tile off a component that has passed 1, as 1.02 becomes 0.02.
    uvOffset -= Vec2(uvOffset.x > 1, uvOffset.y > 1);
    slideTo(*_cachedRenderer, uvOffset);
}

void ScrollingUVs::onStart() {
    renderer_ = node().get<Renderer>();
    renderer_->material()->set("_transp", Transparency);
    renderer_->material()->tiling = {waveScaleX, waveScaleY};
    after(1, [this] { started = true; });
}

void ScrollingUVs::onLateUpdate() {
    const float time = static_cast<float>(clock().time), wave = time * waveScaleSpeed;
    // Replaces the tiling set in onStart with one between 1 and 1.01; at the default speed of
    // 0.003 the rise takes about 3.3 seconds.
    if (waveScaleAnim) renderer_->material(materialIndex)->tiling = Vec2(1 + pingPong(wave, 0.01f));
    if (alfaAnim) renderer_->material()->set("_transp", 0.95f + pingPong(5 * wave, 0.05f));
    if (started)
        slideTo(*renderer_, {std::fmod(U_AnimationRate * time, 1), std::fmod(V_AnimationRate * time, 1)});
}

void ExposureSkybox::onCreate() {
    setEnabled(false);
    const std::vector<Ref<Atmosphere>> skies = scene().findAll<Atmosphere>();
    if (skies.empty()) return;
    Atmosphere& sky = *skies.back();
    sky.exposure = exposure;
    sky.tint = colo;
    if (fixedSkyboxRotation) sky.rotation = skyBoxRotation;
    // Comes last, so a random turn wins when both flags are set.
    if (randomSkyboxRotation) sky.rotation = static_cast<float>(random().range(0, 360));
}

void MeshRendererScale::onStart() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    const Ref<Camera> camera = Camera::main(game());
    if (!renderer || !camera) return;
    // Back to scale 1 first, so that the bounds give the mesh's own size and not an earlier
    // scaling.
    node().setLocalScale(Vec3(1));
    const Vec3 size = renderer->bounds().size();
    const float half = camera->orthographicSize;
    // With half = 5, an aspect of 1.6 and a mesh 10 by 10, the scale is 0.8 across and 0.5 along
    // local z.
    node().setLocalScale({half * game().shared<Screen>().aspect() / size.x, 1, half / size.y});
}

}  // namespace vesk
