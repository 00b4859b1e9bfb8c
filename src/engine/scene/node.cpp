/*
 * Keeps the tree of nodes and what depends on it: the scene's indexes of names and tags, and the
 * activity handed down from parent to child. Changes to the tree go through `link` and `unlink`,
 * which treat the scene's roots as the children of no parent. Activity is marked over the whole
 * subtree before the first callback, so callbacks see a consistent state.
 */
#include "engine/scene/node.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

Node::Node(Scene& scene, std::string name) : scene_(scene) { setName(std::move(name)); }

void Node::setName(std::string name) {
    // The index needs the old name as well as the new one, so it is told before the name is moved
    // away.
    scene_.byName_.move(*this, name_, name);
    name_ = std::move(name);
}

void Node::setTag(std::string tag) {
    scene_.byTag_.move(*this, tag_, tag);
    tag_ = std::move(tag);
}

std::string Node::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Node::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

void Node::markActivity() {
    // Reads the parent's flag without working it out again, so parents have to be marked before
    // their children.
    active_ = activeSelf_ && (!parent_ || parent_->active_);
    for (Node* child : children_) child->markActivity();
}

void Node::refreshActivity() {
    markActivity();
    // Every `onCreate` comes before any `onEnable`. The list is taken first, as callbacks change the tree.
    const auto all = getAllInChildren<Component>();
    for (const auto& component : all) component->create();
    for (const auto& component : all) component->refresh();
}

void Node::destroy() {
    if (!std::exchange(doomed_, true)) scene_.doomedNodes_.emplace_back(this);
}

void Node::destroyAfter(float seconds) {
    // Measured in game time, which follows the time scale.
    scene_.expiries_.push_back({this, scene_.game().clock.time + seconds});
}

Ref<Node> Node::find(std::string_view path) {
    const auto [first, rest] = splitOnce(path, '/');
    const auto follow = [&, rest = rest](Node* from) {
        return !from || rest.empty() ? from : from->find(rest);
    };
    if (first == ".") return follow(this);
    if (first == "..") return follow(parent_);
    // Searches level by level: the list grows at its end while it is walked. A match whose
    // remaining path leads nowhere does not end the search, so for `A/B` a near `A` without a `B`
    // gives way to a farther one.
    std::vector<Node*> nearestFirst = children_;
    for (std::size_t i = 0; i < nearestFirst.size(); ++i) {
        Node* each = nearestFirst[i];
        if (each->name_ == first)
            if (const Ref<Node> found = follow(each)) return found;
        nearestFirst.insert(nearestFirst.end(), each->children_.begin(), each->children_.end());
    }
    return {};
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::link(Node* parent) {
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_.roots_).push_back(this);
    markMoved();
}

void Node::unlink() { std::erase(parent_ ? parent_->children_ : scene_.roots_, this); }

void Node::setParent(Ref<Node> parent, bool keepWorldPose) {
    if (parent.get() == parent_) return;
    if (parent && parent->isWithin(*this)) throw std::runtime_error(path() + " cannot be put inside itself");
    // A copy, since relinking changes what `world()` returns.
    const WorldPose before = world();
    unlink();
    link(parent.get());
    if (keepWorldPose) {
        setPose(before.matrix[3], before.rotation);
        // A world scale of 4 under a parent of scale 2 becomes a local 2. Under a parent of scale
        // 0 the division is not finite, and the old local scale stays.
        const Vec3 scale = parent ? before.scale / parent->scale() : before.scale;
        if (isFinite(scale)) setLocalScale(scale);
    }
    refreshActivity();
    // The list is taken anew, because callbacks of the refresh may have changed the tree.
    for (const auto& component : getAllInChildren<Component>())
        if (component->created_) component->guard([&] { component->onParentChanged(); });
}

void Node::setSiblingIndex(int index) {
    // Taken out first, so the index counts among the other siblings. Moving A in A, B, C to index
    // 2 gives B, C, A, and so does a larger index.
    unlink();
    auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Ref<Component> Node::componentNamed(std::string_view type) const {
    for (const auto& component : components_)
        if (component->type().name == type) return component.get();
    return {};
}

Component& Node::attach(std::type_index type) {
    return scene_.attach(*this, scene_.game().registry().type(type));
}

void Node::send(std::string_view operation, const Data& argument) {
    if (!trySend(operation, argument)) scene_.game().log.error("{}: nothing receives {}", path(), operation);
}

bool Node::trySend(std::string_view operation, const Data& argument) {
    bool received = false;
    notify([&](Component& component) {
        const Operation* found = component.type().operation(operation);
        if (!found) return;
        // Set before the call, so an operation that fails still counts as received.
        received = true;
        found->call(component, {&argument, argument ? 1u : 0u});
    });
    return received;
}

}  // namespace vesk
