#pragma once

#include "engine/scene/scene.h"

namespace vesk {

/// Makes nodes from templates or from other nodes. All of them exist, with their fields set, before any
/// wakes.
class TreeBuilder {
public:
    explicit TreeBuilder(Scene& scene) : scene_(scene) {}

    Node& build(const Template& tree, Ref<Node> parent);
    Node& copy(Node& original, Ref<Node> parent);

    /// Sets the fields and runs `onCreate` and `onEnable`. After a mistake in the data, it destroys the nodes
    /// and throws.
    void finish();

private:
    Node& buildNode(const Template& tree, Node* parent);
    Node& copyNode(Node& original, Node* parent);
    void fillFields();

    Scene& scene_;
    std::vector<Node*> tops_;
    std::vector<std::pair<Component*, Data>> toRead_;
    std::vector<Component*> toRelink_;
    Twins twins_;
};

}  // namespace vesk
