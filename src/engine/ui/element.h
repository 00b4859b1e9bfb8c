#pragma once

#include "engine/core/codec.h"
#include "engine/scene/node.h"

namespace vesk {

class Painter;

/// Where and how a node of a canvas appears.
struct Frame {
    Box2 box;  ///< in canvas units, around the node's pivot
    Vec2 origin;
    glm::mat2 basis{1};
    Box2 clip;  ///< pixels
    float alpha = 1;
    float highlight = 0;  ///< above 0 lighter, below 0 darker
    bool interactable = true, catchesPointer = true;

    Vec2 toScreen(Vec2 local) const { return origin + basis * local; }
    Vec2 toLocal(Vec2 pixel) const {
        return pixelsPerUnit() > 0 ? inverse(basis) * (pixel - origin) : Vec2(1e9f);
    }
    Vec2 center() const { return toScreen(box.center()); }
    float pixelsPerUnit() const { return std::sqrt(std::abs(determinant(basis))); }
    Box2 bounds() const;  ///< pixels
    bool covers(Vec2 pixel) const { return clip.contains(pixel) && box.contains(toLocal(pixel)); }
    void scaleAboutCenter(float factor);

    float restingScale = 1;  ///< the canvas's pixels per unit, which no animation changes
};

/// A component that takes part in laying out, drawing or hit-testing a canvas.
class Element : public Component {
public:
    virtual void adjust(Frame&) const {}  ///< for its node and all below
    virtual void paint(Painter&, const Frame&) {}
    virtual bool catchesPointer() const { return false; }
};

/// The frame of a node on a canvas, as things stand now.
Frame frameOf(const Node& node);
Frame childFrame(const Frame& parent, const Node& child);

}  // namespace vesk
