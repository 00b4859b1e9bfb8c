/*
 * Makes nodes in two stages. Building and copying create the nodes and components at once but put
 * off reading or relinking fields; finish does that for the whole batch and then wakes the
 * components. This lets a reference within a copy point to a node that is made later. The top node
 * of each build or copy is kept, so that finish can reach everything below it.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

Node& TreeBuilder::build(const Template& tree, Ref<Node> parent) {
    return *tops_.emplace_back(&buildNode(tree, parent.get()));
}

Node& TreeBuilder::copy(Node& original, Ref<Node> parent) {
    // Linked last, since the parent may lie inside what is being copied.
    Node& twin = copyNode(original, nullptr);
    twin.unlink();
    twin.link(parent.get());
    return *tops_.emplace_back(&twin);
}

Node& TreeBuilder::buildNode(const Template& tree, Node* parent) {
    Node& node = scene_.makeNode(tree.name, parent);
    node.setTag(tree.tag);
    // A negative layer leaves the one that the new node already has.
    if (tree.layer >= 0) node.layer = tree.layer;
    node.activeSelf_ = tree.active;
    node.localPosition_ = tree.position;
    node.localRotation_ = tree.rotation;
    node.localScale_ = tree.scale;
    for (const Template::Part& part : tree.components)
        toRead_.emplace_back(&scene_.attach(node, *part.type), part.fields);
    for (const Template& child : tree.children) buildNode(child, &node);
    return node;
}

Node& TreeBuilder::copyNode(Node& original, Node* parent) {
    // The template passed here has no components or children, so nothing is queued for reading.
    // Both are copied below from the original's current state.
    Node& node = buildNode({original.name(), original.tag(), original.layer, original.activeSelf(),
                            original.localPosition(), original.localScale(), original.localRotation()},
                           parent);
    twins_[&original] = &node;
    for (const auto& source : original.components()) {
        Component& twin = scene_.attach(node, source->type());
        twin.enabled_ = source->enabled_;
        for (const Field& field : twin.type().fields)
            field.type.assign(field.address(fieldsOwner(twin)), field.address(fieldsOwner(*source)));
        // Nodes and components share one map, since a field may refer to either.
        twins_[source.get()] = toRelink_.emplace_back(&twin);
    }
    for (Node* child : original.children()) copyNode(*child, &node);
    return node;
}

void TreeBuilder::fillFields() {
    for (const auto& [component, fields] : toRead_)
        readComponent(*component, component->type(), fields, {scene_.game().resources, &component->node()});
    // Assigned fields may still refer to the originals. Relinking waits until the map holds every
    // twin, or references to nodes copied later would be missed.
    for (Component* twin : toRelink_)
        for (const Field& field : twin->type().fields)
            field.type.relink(field.address(fieldsOwner(*twin)), twins_);
}

void TreeBuilder::finish() {
    try {
        fillFields();
    } catch (const std::exception&) {
        // No component made here has had its create call yet, so the batch goes before any of it
        // wakes.
        for (Node* top : tops_) top->destroy();
        throw;
    }
    // The components are listed before the first create call, because that may run code which
    // changes the tree.
    std::vector<Ref<Component>> all;
    for (Node* top : tops_) {
        top->markActivity();
        std::ranges::copy(top->getAllInChildren<Component>(), std::back_inserter(all));
    }
    // Two passes, so that each component's refresh comes after the create calls of the whole
    // batch.
    for (const auto& component : all) component->create();
    for (const auto& component : all) component->refresh();
}

}  // namespace vesk
