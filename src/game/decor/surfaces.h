#pragma once

#include "engine/render/renderer.h"

namespace vesk {

/// Base of the components that slide a material's texture.
class TextureSlider : public Component {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";  ///< a material has no other

    COMPONENT(TextureSlider, FIELDS(materialIndex, textureName))

protected:
    void slideTo(Renderer& renderer, Vec2 offset) const;

private:
    void onCreate() override;
};

/// Scrolls a texture at an even rate.
class ScrollUV : public TextureSlider {
public:
    Vec2 uvAnimationRate{1, 0};     ///< a second
    Ref<Renderer> _cachedRenderer;  ///< by default its own
    Vec2 uvOffset{0};

    DERIVED_COMPONENT(ScrollUV, TextureSlider, FIELDS(uvAnimationRate, _cachedRenderer, uvOffset))

private:
    void onStart() override;
    void onLateUpdate() override;
};

/// `ScrollUV` by another name.
class MaterialScrollTexture final : public ScrollUV {
public:
    DERIVED_COMPONENT(MaterialScrollTexture, ScrollUV)
};

/// Makes a water surface flow, swell and shimmer.
class ScrollingUVs final : public TextureSlider {
public:
    float Transparency = 0.9f;
    float waveScaleX = 1, waveScaleY = 1;
    bool waveScaleAnim = false, alfaAnim = false;
    float waveScaleSpeed = 0.003f;
    float U_AnimationRate = 1, V_AnimationRate = 0;  ///< a second

    DERIVED_COMPONENT(ScrollingUVs, TextureSlider,
                      FIELDS(Transparency, waveScaleX, waveScaleY, waveScaleAnim, alfaAnim, waveScaleSpeed,
                             U_AnimationRate, V_AnimationRate))

private:
    void onStart() override;
    void onLateUpdate() override;

    Ref<Renderer> renderer_;
    bool started = false;
};

/// Sets the sky's exposure, tint and turn, once.
class ExposureSkybox final : public Component {
public:
    float exposure = 4;
    Color colo{0.1415094f, 0.1415094f, 0.1415094f, 1};
    bool randomSkyboxRotation = false, fixedSkyboxRotation = true;
    float skyBoxRotation = 183;  ///< degrees

    COMPONENT(ExposureSkybox,
              FIELDS(exposure, colo, randomSkyboxRotation, fixedSkyboxRotation, skyBoxRotation))

private:
    void onCreate() override;
};

/// Sizes a flat mesh, stood up to face an orthographic main camera, to half of its view.
class MeshRendererScale final : public Component {
public:
    COMPONENT(MeshRendererScale)

private:
    void onStart() override;
};

}  // namespace vesk
