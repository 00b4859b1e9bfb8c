/*
 * Pointers are routed before keys, and the keys go to the focus only while no live typist holds
 * them; drawing then rebuilds the overlay from empty on each call.
 */
#include "engine/ui/interface.h"

#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/painter.h"

namespace vesk {

Interface::Interface(Game& game) : game_(game), input_(game.shared<Input>()) {}

bool Interface::covers(Vec2 pixel) const { return ScreenMap(game_.scene).hit(pixel) != nullptr; }

bool Interface::pointsAt(const Node& node) const {
    return hovered_.get() == &node || (ringed_ && &ringed_->node() == &node);
}

void Interface::handleInput() {
    routePointers();
    // A typist that is no longer live is dropped first, so routeKeys already runs in this same
    // call.
    if (typist && !typist->live()) typist = {};
    if (!typist) routeKeys();
}

void Interface::draw() {
    Overlay& overlay = game_.shared<Overlay>();
    overlay.batches.clear();
    Painter painter(overlay);
    const ScreenMap map(game_.scene);
    // Hovering, painting and the focus share this one map.
    hover(map);
    for (const ScreenMap::Entry& entry : map.entries()) {
        if (!ScreenMap::visible(entry)) continue;
        for (const auto& component : entry.node->components())
            if (auto* element = dynamic_cast<Element*>(component.get()); element && element->enabled())
                element->guard([&] { element->paint(painter, entry.frame); });
    }
    paintFocus(painter, map);
}

}  // namespace vesk
