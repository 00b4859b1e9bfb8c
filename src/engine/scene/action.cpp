/*
 * Turns lines of data into calls on nodes, and carries them out by name. Reading finds the node
 * and checks the operation, so that a mistake fails at its place in the data; a tagged line is
 * only looked up and checked when the action runs. Running goes through `callOperation`, which
 * checks once more, since the node may have changed since the data was read.
 */
#include "engine/scene/action.h"

#include "engine/core/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace vesk {
namespace {

bool hasOperation(const Node& node, std::string_view component, std::string_view operation) {
    if (component == "Node") return operation == "setActive" || operation == "destroy";
    const Ref<Component> found = node.componentNamed(component);
    return found && (operation == "setEnabled" || found->type().operation(operation));
}

// Climbs until a node carries the component, and ends empty if none does. For `Node` it stays at
// the starting node.
Ref<Node> nearestWith(std::string_view component, Ref<Node> node) {
    while (component != "Node" && node && !node->componentNamed(component)) node = node->parent();
    return node;
}

Action::Call readCall(const Data& line, Node& from) {
    const auto words = splitWords(line.text());
    if (words.empty()) line.fail("expected a call");
    // A first word that has no dot, or starts with one, names a node: `Hinge Door.Open 3` does,
    // `Door.Open 3` does not. The flag then serves as the index of the call word, 1 or 0, and the
    // arguments begin right after it.
    const bool namesNode = words[0].starts_with('.') || words[0].find('.') == std::string::npos;
    if (namesNode && words.size() < 2)
        line.fail(fmt::format("expected Component.Operation after '{}'", words[0]));

    Action::Call call;
    std::tie(call.component, call.operation) = splitOnce(words[namesNode], '.');
    for (std::size_t i = namesNode + 1; i < words.size(); ++i)
        call.arguments.push_back(Data(words[i]).placedAt(line.place()));
    // The target stays empty here and the check below is skipped, so an unknown operation only
    // shows when the action runs.
    if (words[0].starts_with("tag:")) {
        call.tag = words[0].substr(4);
        return call;
    }
    call.target = namesNode ? resolveNode(Data(words[0]).placedAt(line.place()), from)
                            : nearestWith(call.component, from);
    if (!call.target || !hasOperation(*call.target, call.component, call.operation))
        line.fail(fmt::format("no operation '{}' is in reach", words[namesNode]));
    return call;
}

}  // namespace

void callOperation(Node& node, std::string_view component, std::string_view operation,
                   std::span<const Data> arguments) {
    if (!hasOperation(node, component, operation))
        throw std::runtime_error(fmt::format("{} has no operation {}.{}", node.path(), component, operation));
    const auto flag = [&] { return (arguments.empty() ? Data() : arguments[0]).flag(); };
    if (component == "Node") return operation == "destroy" ? node.destroy() : node.setActive(flag());
    Component& target = *node.componentNamed(component);
    if (operation == "setEnabled") return target.setEnabled(flag());
    target.guard([&] { target.type().operation(operation)->call(target, arguments); });
}

void Action::operator()(Node& sender, const Data& value) const {
    // The list and each call are copies. An operation may rebind or destroy this very action, and
    // the value added below must not stay among the bound arguments.
    for (Call call : std::vector(calls)) {
        // If no node has the tag, the call is skipped without an error.
        const Ref<Node> target = call.tag.empty() ? call.target : sender.scene().findTagged(call.tag);
        if (value) call.arguments.push_back(value);
        if (target) callOperation(*target, call.component, call.operation, call.arguments);
    }
}

void Codec<Action>::read(Action& action, const Data& data, const Reader& reader) {
    action.calls.clear();
    if (!reader.node) return;
    for (const Data& line : data.isScalar() ? Data::List{data} : data.items())
        action.calls.push_back(readCall(line, *reader.node));
}

void Codec<Action>::relink(Action& action, const Twins& twins) {
    for (Action::Call& call : action.calls) vesk::relink(call.target, twins);
}

}  // namespace vesk
