#pragma once

#include "engine/render/renderer.h"

namespace vesk {

/// A level sheet of water around its node. Over a terrain it clears in the shallows and foams at the shore.
/// Tint it with `materials: [{shader: Water, blend: Alpha, color: ...}]`.
class Water final : public Renderer {
public:
    Vec2 size{100};  ///< metres along x and z

    DERIVED_COMPONENT(Water, Renderer, FIELDS(size))

    float level() const { return node().position().y; }
    void submit(DrawList& list) override;

private:
    Asset<Material> defaultMaterial() const override;
    void prepare();

    Mesh sheet_;
    Asset<Texture> depths_;
    Vec2 preparedSize_;
    Vec3 preparedAt_;
};

}  // namespace vesk
