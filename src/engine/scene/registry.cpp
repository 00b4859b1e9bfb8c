/*
 * Looks up what data refers to by name: component types, their operations, recipes and nodes.
 * Registry owns the component types and finds them by C++ type or by name, and readComponent uses
 * such a type to set a component's fields. resolveNode searches outwards from one node until the
 * path matches.
 */
#include "engine/scene/registry.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace vesk {

void Operation::call(Component& component, std::span<const Data> arguments) const {
    if (arguments.size() < parameterCount)
        throw std::runtime_error(fmt::format("{} needs {} arguments", name, parameterCount));
    invoke(component, arguments);
}

const Operation* ComponentType::operation(std::string_view called) const {
    const auto found = std::ranges::find(operations, called, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

void readComponent(Component& component, const ComponentType& type, const Data& fields,
                   const Reader& reader) {
    // `enabled` is taken out before the fields are read and applied after them, so the component
    // is switched with its new values in place.
    const bool switched = fields.has("enabled");
    readFields(type.fields, fieldsOwner(component), switched ? fields.without("enabled") : fields, reader);
    if (switched) component.setEnabled(fields["enabled"].flag());
}

Node& resolveNode(const Data& path, Node& from) {
    const auto [first, rest] = splitOnce(path.text(), '/');
    // Node::find looks below a node, so this also lets a path begin with the node's own name:
    // `door/handle` tried on the node `door` looks for `handle` beneath it.
    const auto startingAt = [first = first, rest = rest](Node& node) -> Ref<Node> {
        if (node.name() != first) return {};
        return rest.empty() ? Ref<Node>(node) : node.find(rest);
    };
    for (Ref<Node> scope = from; scope; scope = scope->parent()) {
        if (const Ref<Node> found = scope->find(path.text())) return *found;
        if (const Ref<Node> found = startingAt(*scope)) return *found;
        // A path that starts with a dot is relative to `from` itself, so neither the nodes above
        // nor the roots are tried for it.
        if (first.starts_with('.')) break;
    }
    // The newest roots first: those of a scene being built come after the ones kept from the last.
    const auto& roots = from.scene().roots();
    for (auto root = roots.rbegin(); root != roots.rend() && !first.starts_with('.'); ++root) {
        if (const Ref<Node> found = startingAt(**root)) return *found;
        if (const Ref<Node> found = (*root)->find(path.text())) return *found;
    }
    path.fail(fmt::format("no node '{}' is in reach of {}", path.text(), from.path()));
}

void Registry::insert(std::type_index id, ComponentType type) {
    if (byName_.contains(type.name))
        throw std::logic_error(fmt::format("two components are called {}", type.name));
    // The map by name points into types_, which works because an unordered_map keeps its elements
    // at the same address when it grows.
    const ComponentType& kept = types_.emplace(id, std::move(type)).first->second;
    byName_[kept.name] = &kept;
}

const ComponentType& Registry::type(std::type_index id) const {
    const auto found = types_.find(id);
    if (found == types_.end())
        throw std::logic_error(fmt::format("the component {} is not registered", id.name()));
    return found->second;
}

// An unknown name gives null and leaves the answer to the caller, whereas type() throws.
const ComponentType* Registry::typeNamed(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const Recipe* Registry::recipeFor(const Data& node) const {
    // Recipes are tried in the order they were added, so the earliest wins when a node has the
    // keys of two.
    for (const auto& [key, recipe] : recipes_)
        if (node.has(key)) return &recipe;
    return nullptr;
}

}  // namespace vesk
