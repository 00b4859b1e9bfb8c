#pragma once

#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/ui/image.h"

namespace vesk {

/// Base of the colours that swing between two others.
class ColorPulse : public Component {
public:
    Color c1, c2;
    float speed = 1;  ///< swings a second

    COMPONENT(ColorPulse, FIELDS(c1, c2, speed))

protected:
    Color current() const { return lerp(c1, c2, pingPong(static_cast<float>(clock().time) * speed, 1)); }
};

/// Pulses an image.
class LerpColor final : public ColorPulse {
public:
    Ref<Graphic> image;

    DERIVED_COMPONENT(LerpColor, ColorPulse, FIELDS(image))

private:
    void onUpdate() override { image->color = current(); }
};

/// Pulses a mesh's own material.
class LerpColorObject final : public ColorPulse {
public:
    Ref<MeshRenderer> meshRend;

    DERIVED_COMPONENT(LerpColorObject, ColorPulse, FIELDS(meshRend))

private:
    void onUpdate() override { meshRend->material()->color = current(); }
};

/// Pulses a sprite.
class LerpColorSpriteRend final : public ColorPulse {
public:
    Ref<FlatRenderer> image;

    DERIVED_COMPONENT(LerpColorSpriteRend, ColorPulse, FIELDS(image))

private:
    void onUpdate() override { image->color = current(); }
};

/// A menu's background that glows to another colour and back.
class doBlendColShop : public Component {
public:
    Color color2;
    Ref<Graphic> image1;

    COMPONENT(doBlendColShop, FIELDS(color2, image1))

protected:
    void onStart() override;
};

/// The same, with a camera that faces a random way and breathes in and out.
class doBlendCol final : public doBlendColShop {
public:
    Ref<Camera> camera1;

    DERIVED_COMPONENT(doBlendCol, doBlendColShop, FIELDS(camera1))

private:
    void onStart() override;
};

}  // namespace vesk
