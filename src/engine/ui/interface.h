#pragma once

#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/screen_map.h"

namespace vesk {

/// Hands pointers and menu keys to the canvases, and draws them.
class Interface final : public System {
public:
    explicit Interface(Game& game);

    bool covers(Vec2 pixel) const;          ///< something on a canvas catches a pointer there
    bool pointsAt(const Node& node) const;  ///< the mouse or the visible focus is on it
    void focusOn(Selectable& control);

    Ref<Selectable> typist;  ///< while it is on screen, the keys are its own

private:
    struct Press {
        PointerEvent event;
        Ref<Node> pressed, draggable;
        bool dragging = false;
    };

    void handleInput() override;
    void draw() override;

    // pointer_routing.cpp
    void routePointers();
    void begin(const Pointer& pointer);
    void move(Press& press, const Pointer& pointer);
    void end(Press& press);
    void hover(const ScreenMap& map);
    void pressWithKey(Node& node);
    void focusBlocked(Node& from, glm::ivec2 direction);

    // focus.cpp
    void routeKeys();
    bool pressShortcut();
    glm::ivec2 takeDirection();
    Ref<Selectable> focused(const ScreenMap& map) const;
    void moveFocus(const ScreenMap& map, Selectable& from, glm::ivec2 direction);
    void paintFocus(Painter& painter, const ScreenMap& map);

    Game& game_;
    Input& input_;
    std::map<int, Press> presses_;  // by pointer
    Ref<Node> hovered_;
    Ref<Selectable> focus_, ringed_;
    bool focusShown_ = false;
    glm::ivec2 heldDirection_{};
    float repeatIn_ = 0;
};

}  // namespace vesk
