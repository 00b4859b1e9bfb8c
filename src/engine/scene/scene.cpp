/*
 * Creates a scene's nodes and components and finds them again. makeNode puts each node into
 * nodes_, which owns it, and attach gives a component its links, a serial number and a place in
 * the list of its type. Searches by name and tag go through NodeIndex, and those by class through
 * the lists by type; both pass over inactive and doomed nodes.
 */
#include "engine/scene/scene.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/scene/tree_builder.h"

namespace vesk {
namespace {

bool isFindable(const Node& node) { return node.active() && !node.doomed(); }

Node& finishCopy(TreeBuilder& builder, Node& copy, const Placement& placement) {
    copy.setName(copy.name() + "(Clone)");
    // The pose is set before finish(), so whatever that sets off finds the copy in its place.
    // Without a value, the pose that was built stays.
    if (placement.position) copy.setPosition(*placement.position);
    if (placement.rotation) copy.setRotation(*placement.rotation);
    builder.finish();
    return copy;
}

}  // namespace

Scene::Scene(Game& game) : game_(game), sequences_(game.clock) {}

Node& Scene::create(std::string name, Ref<Node> parent) {
    Node& node = makeNode(std::move(name), parent.get());
    node.markActivity();
    return node;
}

Node& Scene::instantiate(std::string_view templateName, const Placement& placement) {
    return instantiate(*game_.resources.get<Template>(templateName), placement);
}

Node& Scene::instantiate(const Template& tree, const Placement& placement) {
    TreeBuilder builder(*this);
    return finishCopy(builder, builder.build(tree, placement.parent), placement);
}

Node& Scene::instantiate(Node& original, const Placement& placement) {
    TreeBuilder builder(*this);
    return finishCopy(builder, builder.copy(original, placement.parent), placement);
}

Node& Scene::makeNode(std::string name, Node* parent) {
    auto made = std::make_unique<Node>(*this, std::move(name));
    Node& node = *made;
    // The node itself stays put when its unique_ptr moves, so its address can serve as the key.
    nodes_[&node] = std::move(made);
    node.link(parent);
    if (parent) node.layer = parent->layer;
    return node;
}

Component& Scene::attach(Node& node, const ComponentType& type) {
    Component& component = *node.components_.emplace_back(type.make());
    component.game_ = &game_;
    component.node_ = &node;
    component.type_ = &type;
    // Serials only rise, so each list in byType_ runs from oldest to newest, which search relies
    // on when it stops early.
    component.serial_ = ++componentsMade_;
    byType_.resize(std::max(byType_.size(), type.index + 1));
    byType_[type.index].push_back(&component);
    return component;
}

void Scene::NodeIndex::move(Node& node, const std::string& from, const std::string& to) {
    // Going on would move the node to the end of its own list and change which one first() gives.
    if (from == to) return;
    if (const auto old = nodes_.find(from); old != nodes_.end()) {
        std::erase(old->second, &node);
        if (old->second.empty()) nodes_.erase(old);
    }
    // An empty key is not indexed, so moving to it just takes the node out.
    if (!to.empty()) nodes_[to].push_back(&node);
}

Ref<Node> Scene::NodeIndex::first(std::string_view key) const {
    if (const auto listed = nodes_.find(key); listed != nodes_.end())
        for (Node* node : listed->second)
            if (isFindable(*node)) return node;
    return {};
}

std::vector<Ref<Node>> Scene::NodeIndex::all(std::string_view key) const {
    std::vector<Ref<Node>> found;
    if (const auto listed = nodes_.find(key); listed != nodes_.end())
        for (Node* node : listed->second)
            if (isFindable(*node)) found.emplace_back(node);
    return found;
}

std::vector<Component*> Scene::search(TypeTest wanted, std::size_t mostOfEachType) const {
    std::vector<signed char>& kin = kinship_[wanted];
    kin.resize(byType_.size());
    std::vector<Component*> found;
    for (std::size_t type = 0; type < byType_.size(); ++type) {
        // The test needs a component to look at, so a type that has none yet stays at 0, not yet
        // known.
        if (kin[type] < 0 || byType_[type].empty()) continue;
        // One component answers for its whole type, and the answer is kept for later searches.
        if (kin[type] == 0 && (kin[type] = wanted(*byType_[type].front()) ? 1 : -1) < 0) continue;
        std::size_t taken = 0;
        for (Component* component : byType_[type]) {
            if (component->doomed_ || !isFindable(component->node())) continue;
            found.push_back(component);
            if (++taken == mostOfEachType) break;
        }
    }
    // Lists are gathered type by type, so their ages are mixed. With serials 4 and 9 in one list
    // and 2 and 7 in another, a limit of 1 gathers 4 and 2, and sorting puts 2 in front for
    // find().
    std::ranges::sort(found, {}, &Component::serial_);
    return found;
}

}  // namespace vesk
