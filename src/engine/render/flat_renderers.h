#pragma once

#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vesk {

/// A ribbon through some points, turned to the camera. Its texture's u runs along it, from 0 to 1.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;  ///< metres
    Color startColor, endColor;

    DERIVED_COMPONENT(LineRenderer, Renderer,
                      FIELDS(points, worldSpace, startWidth, endWidth, startColor, endColor))

    void submit(DrawList& list) override;

private:
    Asset<Material> defaultMaterial() const override;

    Mesh ribbon_;
};

/// Pictures in the x-y plane of a node, which read rightly when seen along its forward axis.
class FlatRenderer : public Renderer {
public:
    Color color;
    bool billboard = false;  ///< always faces the camera

    DERIVED_COMPONENT(FlatRenderer, Renderer, FIELDS(color, billboard))

    void submit(DrawList& list) final;

protected:
    virtual void layOut() = 0;
    void addPicture(const Asset<Texture>& texture, const Box2& box, const Box2& uv);

private:
    Asset<Material> defaultMaterial() const override;

    Mesh quads_;
    std::vector<Asset<Material>> pages_;  // for each part of the mesh
};

/// A sprite in the world, centred on its node.
class SpriteRenderer final : public FlatRenderer {
public:
    Asset<Sprite> sprite;
    Vec2 size{1};  ///< metres

    DERIVED_COMPONENT(SpriteRenderer, FlatRenderer, FIELDS(sprite, size))

private:
    void layOut() override;

    Asset<Sprite> prepared_;
    Asset<Texture> texture_;
};

/// Lines of text in the world, centred in height on their node.
class TextMesh final : public FlatRenderer {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    Face face = Face::Heading;
    float size = 1;  ///< metres, as a font's size
    Align align = Align::Center;

    DERIVED_COMPONENT(TextMesh, FlatRenderer, FIELDS(text, face, size, align))

private:
    void layOut() override;
    void layOutLine(std::u32string_view line, float baseline);
};

}  // namespace vesk
