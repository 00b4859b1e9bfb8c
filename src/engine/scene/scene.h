#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/codec.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace vesk {

/// Where a new node goes. A position or rotation is in the world; without one the template's own holds.
struct Placement {
    Ref<Node> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// All the nodes there are. Loading another scene replaces them, but for those kept across scenes.
class Scene {
public:
    explicit Scene(Game& game);
    Game& game() const { return game_; }
    const std::string& name() const { return name_; }
    const std::vector<Node*>& roots() const { return roots_; }
    std::size_t nodeCount() const { return nodes_.size(); }

    // Each has run `onCreate` and `onEnable` before it returns. Copies are named "Original(Clone)".
    Node& create(std::string name, Ref<Node> parent = {});
    Node& instantiate(std::string_view templateName, const Placement& placement = {});
    Node& instantiate(const Template& tree, const Placement& placement = {});
    Node& instantiate(Node& original, const Placement& placement = {});

    // Searches give active nodes only, the oldest first.
    Ref<Node> findNamed(std::string_view name) const { return byName_.first(name); }
    Ref<Node> findTagged(std::string_view tag) const { return byTag_.first(tag); }
    std::vector<Ref<Node>> findAllTagged(std::string_view tag) const { return byTag_.all(tag); }

    template <class T>
    Ref<T> find() const {
        const auto all = search(isA<T>, 1);
        return all.empty() ? nullptr : dynamic_cast<T*>(all.front());
    }
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> all;
        for (Component* component : search(isA<T>, SIZE_MAX)) all.emplace_back(dynamic_cast<T*>(component));
        return all;
    }
    /// The component on the first node with that tag.
    template <class T>
    Ref<T> findTagged(std::string_view tag) const {
        const Ref<Node> node = findTagged(tag);
        return node ? node->get<T>() : nullptr;
    }

private:
    friend class Component;
    friend class Game;
    friend class Node;
    friend class TreeBuilder;

    class NodeIndex {
    public:
        void move(Node& node, const std::string& from, const std::string& to);
        Ref<Node> first(std::string_view key) const;
        std::vector<Ref<Node>> all(std::string_view key) const;

    private:
        std::map<std::string, std::vector<Node*>, std::less<>> nodes_;
    };
    struct Expiry {
        Ref<Node> node;
        double time;
    };
    using TypeTest = bool (*)(const Component&);

    template <class T>
    static bool isA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    std::vector<Component*> search(TypeTest wanted, std::size_t mostOfEachType) const;

    Node& makeNode(std::string name, Node* parent);
    Component& attach(Node& node, const ComponentType& type);
    void replaceWith(std::string name, const Template& content, const std::function<void()>& whenEmpty);
    void startNewcomers();
    void run(Component::Phase phase);
    void destroyMarked();
    void retire(const std::vector<Ref<Component>>& components);
    void discard(Node& node);

    Game& game_;
    std::string name_;
    std::unordered_map<const Node*, std::unique_ptr<Node>> nodes_;
    std::vector<Node*> roots_;
    NodeIndex byName_, byTag_;
    std::vector<std::vector<Component*>> byType_;
    // For each searched class, whether each type is one: 0 not yet known, 1 yes, -1 no.
    mutable std::unordered_map<TypeTest, std::vector<signed char>> kinship_;
    std::uint64_t componentsMade_ = 0;

    std::vector<Ref<Component>> starting_;
    std::array<std::vector<Component*>, Component::PhaseCount> running_;
    SequenceRunner sequences_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Expiry> expiries_;
};

}  // namespace vesk
