#pragma once

#include "engine/core/math.h"

namespace vesk {

/// Positions are pixels from the bottom left; `frameOf(node).toLocal` turns them into canvas units.
struct PointerEvent {
    static constexpr int keyboard = -2;  ///< the id of a press made with a key or a gamepad
    int id;
    Vec2 position, delta, start;
};

/// A second base for components that answer presses. All those on the pressed node are told.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}     ///< also when a drag takes the press over
    virtual void onPointerClick(const PointerEvent&) {}  ///< let go where it was pressed

protected:
    ~PointerHandler() = default;
};

/// A second base for components that answer drags which begin on their node or below it.
class DragHandler {
public:
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onScroll(float /*notches*/) {}
    /// The focus is on this node's screen, and has nowhere to go in that direction.
    virtual void onFocusBlocked(glm::ivec2 /*direction*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace vesk
