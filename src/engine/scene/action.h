#pragma once

#include "engine/core/codec.h"

namespace vesk {

/// Calls that data binds to a button or an event: one line, or a list of lines, each
/// `[NODE] Component.Operation [ARGUMENT...]`. Without a NODE the component is on the same node or one above.
/// NODE may be `tag:NAME`, looked up at the time of the call. `Node.setActive`, `Node.destroy` and
/// `Component.setEnabled` need no declaration.
struct Action {
    struct Call {
        Ref<Node> target;
        std::string tag, component, operation;
        Data::List arguments;
    };
    std::vector<Call> calls;

    /// `value` follows the bound arguments, for an operation that takes one more.
    void operator()(Node& sender, const Data& value = {}) const;
};

/// Calls one operation of a node by name; throws if it has none such.
void callOperation(Node& node, std::string_view component, std::string_view operation,
                   std::span<const Data> arguments);

template <>
struct Codec<Action> {
    static void read(Action& action, const Data& data, const Reader& reader);
    static void relink(Action& action, const Twins& twins);
};

}  // namespace vesk
