// Starting, updating and destroying the scene's components.
#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/scene/tree_builder.h"

namespace vesk {

void Scene::replaceWith(std::string name, const Template& content, const std::function<void()>& whenEmpty) {
    // Again for whatever an `onDestroy` leaves behind.
    const auto leaves = [](const Node* root) { return !root->persistent_; };
    while (std::ranges::any_of(roots_, leaves)) {
        for (Node* root : roots_)
            if (leaves(root)) root->destroy();
        destroyMarked();
    }
    name_ = std::move(name);
    // Runs when only persistent roots are left and before any node of the new content exists.
    whenEmpty();
    // One builder serves all the roots and finishes once, after the last of them is built.
    TreeBuilder builder(*this);
    for (const Template& root : content.children) builder.build(root, {});
    builder.finish();
}

void Scene::startNewcomers() {
    // Counts by index because an `onStart` may add to starting_, which could invalidate iterators;
    // what it adds is started in this same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        if (!component || !component->live_ || component->started_) continue;
        if (component->doomed_ || component->node().doomed()) continue;
        // Set before the callback, so a component listed twice is still started once.
        component->started_ = true;
        for (auto& list : running_) list.push_back(component);
        component->guard([&] { component->onStart(); });
    }
    starting_.clear();
}

void Scene::run(Component::Phase phase) {
    constexpr std::array callbacks{&Component::onPhysicsStep, &Component::onUpdate, &Component::onLateUpdate};
    // Newcomers start first, so `onStart` comes before a component's first callback of any phase.
    startNewcomers();
    for (Component* component : running_[phase])
        if (component->live_) component->guard([&] { (component->*callbacks[phase])(); });
    // Components that ignore this phase leave its list and cost nothing in later runs. One that is
    // merely not live stays listed and is called again once it is.
    std::erase_if(running_[phase], [&](const Component* component) { return component->ignores_[phase]; });
}

void Scene::destroyMarked() {
    std::erase_if(expiries_, [&](const Expiry& expiry) {
        if (expiry.node && game_.clock.time >= expiry.time) expiry.node->destroy();
        return !expiry.node;
    });
    sequences_.dropEnded();
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Taking the lists leaves empty ones behind, so whatever a callback marks meanwhile is
        // handled by another round of the loop.
        const auto nodes = std::exchange(doomedNodes_, {});
        const auto loners = std::exchange(doomedComponents_, {});
        auto leaving = loners;
        for (const Ref<Node>& node : nodes)
            if (node) std::ranges::copy(node->getAllInChildren<Component>(), std::back_inserter(leaving));
        // Every `onDestroy` of this round runs before anything is freed, so one leaving component
        // can still reach another.
        retire(leaving);

        for (const Ref<Component>& component : loners)
            if (const Component* target = component.get())
                std::erase_if(component->node().components_,
                              [&](const auto& each) { return each.get() == target; });
        for (const Ref<Node>& node : nodes)
            if (node) discard(*node);
    }
}

void Scene::retire(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> leaving;
    // gone_ lets a component through once, even if it was marked both by itself and through its
    // node, or comes back by way of discard.
    for (const Ref<Component>& component : components)
        if (component && !std::exchange(component->gone_, true)) leaving.push_back(component.get());
    if (leaving.empty()) return;
    // The whole group is marked gone and refreshed before the first `onDestroy`, so no callback
    // runs while others still wait for their refresh.
    for (Component* component : leaving) component->refresh();
    for (Component* component : leaving)
        if (component->created_) component->guard([&] { component->onDestroy(); });
    sequences_.dropEnded();

    const auto isGone = [](const Component* component) { return component->gone_; };
    std::set<std::size_t> types;
    for (const Component* component : leaving) types.insert(component->type().index);
    // These lists hold plain pointers, so the components must leave them before their memory is
    // freed.
    for (const std::size_t type : types) std::erase_if(byType_[type], isGone);
    for (auto& list : running_) std::erase_if(list, isGone);
}

void Scene::discard(Node& node) {
    // A callback may have put something new inside since the node was marked.
    retire(node.getAllInChildren<Component>());
    node.unlink();
    // Nodes are collected first, since erasing them during the visit would free what it is still
    // walking through.
    std::vector<Node*> all;
    node.visit([&](Node& each) { all.push_back(&each); });
    for (Node* each : all) {
        // Empty names and tags take the node out of both indexes, which hold plain pointers,
        // before erasing it from nodes_ frees it.
        each->setName({});
        each->setTag({});
        nodes_.erase(each);
    }
}

}  // namespace vesk
