// Presses, drags and the wheel.
#include "engine/render/screen.h"
#include "engine/scene/game.h"
#include "engine/ui/interface.h"

namespace vesk {
namespace {

// On a screen 1000 pixels high, 14 pixels.
constexpr float dragThreshold = 0.014f;  // of the screen's height

// The search begins at the node itself and climbs; it gives null when no enabled handler is found
// or the node is null.
template <class Handler>
Ref<Node> nearestWith(Ref<Node> node) {
    const auto handles = [](const auto& component) {
        return component->enabled() && dynamic_cast<Handler*>(component.get());
    };
    while (node && std::ranges::none_of(node->components(), handles)) node = node->parent();
    return node;
}

template <class Handler, class Parameter>
void tell(const Ref<Node>& node, void (Handler::*callback)(Parameter), const auto& argument) {
    if (!node) return;
    node->notify([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.enabled())
            (handler->*callback)(argument);
    });
}

// A hit that is not interactable gives null; the search does not go on to what lies beneath it.
Ref<Node> usableAt(const ScreenMap& map, Vec2 pixel) {
    const ScreenMap::Entry* entry = map.hit(pixel);
    return entry && entry->frame.interactable ? entry->node : nullptr;
}

}  // namespace

void Interface::routePointers() {
    // A copy, so that callbacks which affect the input cannot disturb the loops below.
    const std::vector pointers(input_.pointers().begin(), input_.pointers().end());
    // A press whose pointer has vanished, as when the input is muted, is let go.
    std::erase_if(presses_, [&](const auto& press) {
        const bool lost = std::ranges::count(pointers, press.first, &Pointer::id) == 0;
        if (lost) tell(press.second.pressed, &PointerHandler::onPointerUp, press.second.event);
        return lost;
    });
    for (const Pointer& pointer : pointers) {
        // A tap that began and ended since the last call passes through begin, move and end in
        // this one pass.
        if (pointer.began) begin(pointer);
        const auto press = presses_.find(pointer.id);
        if (press == presses_.end()) continue;
        move(press->second, pointer);
        // The press leaves the map before its last callbacks run, and the extracted handle keeps
        // it alive until end returns.
        if (pointer.ended) end(presses_.extract(press).mapped());
    }
    if (input_.scroll() == 0) return;
    const Ref<Node> under = usableAt(ScreenMap(game_.scene), input_.mousePosition());
    tell(nearestWith<DragHandler>(under), &DragHandler::onScroll, input_.scroll());
}

void Interface::begin(const Pointer& pointer) {
    // Taking off the delta finds where the pointer went down, even if it has already moved since.
    const Vec2 start = pointer.position - pointer.delta;
    const Ref<Node> under = usableAt(ScreenMap(game_.scene), start);
    const Press& press = presses_[pointer.id] = {
        {pointer.id, start, {}, start}, nearestWith<PointerHandler>(under), nearestWith<DragHandler>(under)};
    tell(press.pressed, &PointerHandler::onPointerDown, press.event);
}

void Interface::move(Press& press, const Pointer& pointer) {
    press.event.position = pointer.position;
    press.event.delta = pointer.delta;
    if (!press.draggable || !press.draggable->active() || pointer.delta == Vec2{}) return;
    if (!press.dragging) {
        // A node that handles both presses and drags starts dragging at the first movement and
        // keeps its press. Otherwise the pointer must travel the threshold first, so that a
        // slightly shaky click still counts.
        const bool ownDrag = press.pressed == press.draggable;
        const float threshold = dragThreshold * static_cast<float>(game_.shared<Screen>().size.y);
        if (!ownDrag && distance(pointer.position, press.event.start) < threshold) return;
        // Emptying pressed lets the node hear of the release now, and keeps end from sending it a
        // second one or a click.
        if (!ownDrag) tell(std::exchange(press.pressed, {}), &PointerHandler::onPointerUp, press.event);
        press.dragging = true;
        tell(press.draggable, &DragHandler::onBeginDrag, press.event);
    }
    tell(press.draggable, &DragHandler::onDrag, press.event);
}

void Interface::end(Press& press) {
    // Looked up before any callback, so a handler that changes the screen on release cannot change
    // whether this was a click.
    const Ref<Node> under =
        nearestWith<PointerHandler>(usableAt(ScreenMap(game_.scene), press.event.position));
    tell(press.pressed, &PointerHandler::onPointerUp, press.event);
    if (under == press.pressed) tell(press.pressed, &PointerHandler::onPointerClick, press.event);
    if (press.dragging) tell(press.draggable, &DragHandler::onEndDrag, press.event);
}

void Interface::hover(const ScreenMap& map) {
    // With touch, a visible focus or muted input, nothing counts as hovered.
    const bool mouseInUse = !game_.options.touch && !focusShown_ && !input_.muted;
    hovered_ = mouseInUse ? nearestWith<PointerHandler>(usableAt(map, input_.mousePosition())) : nullptr;
}

// Sends the same three calls in the same order as a pointer's click, placed at the node's centre,
// so handlers need no separate path for keys.
void Interface::pressWithKey(Node& node) {
    const Vec2 center = frameOf(node).center();
    const PointerEvent event{PointerEvent::keyboard, center, {}, center};
    tell(node, &PointerHandler::onPointerDown, event);
    tell(node, &PointerHandler::onPointerUp, event);
    tell(node, &PointerHandler::onPointerClick, event);
}

void Interface::focusBlocked(Node& from, glm::ivec2 direction) {
    // Visits the whole tree from the root, so a drag handler hears of it even if it is not above
    // the focused node.
    from.root().visit([&](Node& each) {
        if (each.active()) tell(each, &DragHandler::onFocusBlocked, direction);
    });
}

}  // namespace vesk
