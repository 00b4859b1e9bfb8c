#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/element.h"

namespace vesk {

/// A rectangle with round corners, in canvas units.
struct RoundedBox {
    Box2 box;
    float radius = 0;
    float border = 0;    ///< above 0, only an outline that thick
    float softness = 0;  ///< width of a blurred edge
};

/// Turns the shapes of a canvas into the overlay's triangles.
class Painter {
public:
    using Shade = std::function<Color(Vec2 local)>;

    explicit Painter(Overlay& overlay) : overlay_(overlay) {}

    void fill(const Frame& frame, const RoundedBox& shape, const Shade& shade);
    /// A convex outline in the frame's units, with `texture`'s part `uv` stretched over `box`.
    void picture(const Frame& frame, std::span<const Vec2> outline, const Box2& box,
                 const Asset<Texture>& texture, const Box2& uv, Color color);
    void picture(const Frame& frame, const Box2& box, const Asset<Texture>& texture, const Box2& uv,
                 Color color);

private:
    std::vector<OverlayVertex>& triangles(const Frame& frame, const Asset<Texture>& texture);

    Overlay& overlay_;
};

}  // namespace vesk
