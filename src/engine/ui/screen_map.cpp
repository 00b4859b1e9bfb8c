/*
 * Flattens the enabled canvases into one list from back to front, once, in the constructor; the
 * queries then read that list and do not walk the scene again. A node counts as catching the
 * pointer only if its frame allows it and one of its enabled components takes it. Entries hold
 * plain node pointers, so a map must not be used after its nodes are gone.
 */
#include "engine/ui/screen_map.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace vesk {
namespace {

bool catchesPointer(const Node& node) {
    return std::ranges::any_of(node.components(), [](const auto& component) {
        const auto* element = dynamic_cast<const Element*>(component.get());
        return component->enabled() && ((element && element->catchesPointer()) ||
                                        dynamic_cast<const PointerHandler*>(component.get()) ||
                                        dynamic_cast<const DragHandler*>(component.get()));
    });
}

}  // namespace

ScreenMap::ScreenMap(const Scene& scene) {
    auto canvases = scene.findAll<Canvas>();
    // Stable, so canvases of equal order keep the sequence in which the scene listed them.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas->enabled()) add(canvas->node(), canvas->frame());
}

void ScreenMap::add(Node& node, const Frame& frame) {
    // A parent goes in before its children, which is what lets `hit` find the foremost by walking
    // backwards. A nested canvas is left out here because it enters through the constructor, at
    // its own order.
    entries_.push_back({&node, frame, frame.catchesPointer && catchesPointer(node)});
    for (Node* child : node.children())
        if (child->active() && !child->doomed() && !child->get<Canvas>())
            add(*child, childFrame(frame, *child));
}

const ScreenMap::Entry* ScreenMap::entryOf(const Node& node) const {
    const auto found = std::ranges::find(entries_, &node, &Entry::node);
    return found == entries_.end() ? nullptr : &*found;
}

const ScreenMap::Entry* ScreenMap::hit(Vec2 pixel) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->catchesPointer && entry->frame.covers(pixel)) return &*entry;
    return nullptr;
}

bool ScreenMap::visible(const Entry& entry) {
    // Growing the bounds by one keeps a frame that is flat or just touches the clip's edge from
    // counting as out of view.
    return entry.frame.alpha > 0 && !entry.frame.bounds().grown(1).overlap(entry.frame.clip).empty();
}

bool ScreenMap::usable(const Entry& entry) const {
    if (!entry.catchesPointer || !entry.frame.interactable) return false;
    // For a control in a scroll view the view's centre is probed instead of its own, so one that
    // is scrolled out of sight still counts. Whatever is foremost there must lie within the probed
    // node, so its own children do not cover it.
    const Ref<ScrollView> scroller = entry.node->getInParents<ScrollView>();
    const Node& shown = scroller ? scroller->node() : *entry.node;
    const Entry* front = hit(entryOf(shown)->frame.center());
    return front && front->node->isWithin(shown);
}

std::vector<Ref<Selectable>> ScreenMap::usableControls() const {
    std::vector<Ref<Selectable>> controls;
    for (const Entry& entry : entries_)
        if (const auto control = entry.catchesPointer ? entry.node->get<Selectable>() : nullptr;
            control && control->enabled())
            if (usable(entry)) controls.push_back(control);
    return controls;
}

}  // namespace vesk
