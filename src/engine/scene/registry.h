#pragma once

#include "engine/core/codec.h"
#include "engine/scene/action.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace vesk {

/// A member function that can be called by name. One that is a sequence is started.
struct Operation {
    std::string_view name;
    std::size_t parameterCount;
    void (*invoke)(Component&, std::span<const Data>);

    /// Arguments beyond its parameters are dropped; too few throw.
    void call(Component& component, std::span<const Data> arguments) const;
};

/// What a component's one declaration says about it.
struct ComponentType {
    std::string_view name;
    std::size_t index = 0;
    std::unique_ptr<Component> (*make)();
    std::vector<Field> fields;
    std::vector<Operation> operations;
    bool showsScene = false;  ///< a picture or a screen, without which a scene would be a dead end

    const Operation* operation(std::string_view called) const;
};

/// The start of a component's whole object, from which its fields' addresses count.
inline void* fieldsOwner(Component& component) { return dynamic_cast<void*>(&component); }

/// Sets fields, and `enabled`, from a map.
void readComponent(Component& component, const ComponentType& type, const Data& fields, const Reader& reader);

/// The node that a reference in data names: `.`, `..`, or a name or path, looked for below the reader's node
/// first, then below each node above it, then among the scene's roots.
Node& resolveNode(const Data& path, Node& from);

template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& ref, const Data& data, const Reader& reader) {
        ref = {};
        if (!data || !reader.node) return;
        Node& node = resolveNode(data, *reader.node);
        if constexpr (std::is_same_v<T, Node>)
            ref = node;
        else
            ref = node.get<T>();
        if (!ref) data.fail("'" + data.text() + "' lacks the component that this field needs");
    }
    static Data show(const Ref<T>& ref) {
        if constexpr (std::is_same_v<T, Node>)
            return ref ? ref->name() : "";
        else
            return ref ? static_cast<const Component&>(*ref).node().name() : "";
    }
    static void relink(Ref<T>& ref, const Twins& twins) {
        if (const auto twin = twins.find(ref.get()); twin != twins.end())
            ref = dynamic_cast<T*>(twin->second);
    }
};

/// Gathers what `FIELDS` and `OPERATIONS` declare.
template <class Owner>
struct ComponentLister : FieldLister<Owner> {
    std::vector<Operation> operations;

    template <auto member>
    void operation(std::string_view name) {
        add<member>(name, member);
    }

private:
    template <auto member, class Result, class Class, class... Args>
    void add(std::string_view name, Result (Class::*)(Args...)) {
        operations.push_back({name, sizeof...(Args), invoke<member, Result, Args...>});
    }
    template <auto member, class Result, class Class, class... Args>
    void add(std::string_view name, Result (Class::*)(Args...) const) {
        operations.push_back({name, sizeof...(Args), invoke<member, Result, Args...>});
    }

    template <auto member, class Result, class... Args>
    static void invoke(Component& component, [[maybe_unused]] std::span<const Data> arguments) {
        [[maybe_unused]] const Reader reader{component.resources(), &component.node()};
        const auto call = [&]<std::size_t... i>(std::index_sequence<i...>) {
            return (static_cast<Owner&>(component).*
                    member)(read<std::decay_t<Args>>(arguments[i], reader)...);
        };
        if constexpr (std::is_same_v<Result, Sequence>)
            component.start(call(std::index_sequence_for<Args...>{}));
        else
            call(std::index_sequence_for<Args...>{});
    }
};

/// Every kind of component and recipe that data may name.
class Registry {
public:
    template <class... Types>
    void add() {
        (addOne<Types>(), ...);
    }

    /// A node in data that has this key is handed to `recipe`, whose result stands in its place.
    void addRecipe(std::string key, Recipe recipe) {
        recipes_.emplace_back(std::move(key), std::move(recipe));
    }

    const ComponentType& type(std::type_index id) const;
    const ComponentType* typeNamed(std::string_view name) const;
    const Recipe* recipeFor(const Data& node) const;

private:
    template <class T>
    void addOne() {
        ComponentLister<T> lister;
        T::describe(lister);
        const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        constexpr bool showsScene = requires { T::showsScene; };
        insert(typeid(T), {T::typeName, types_.size(), make, std::move(lister.fields),
                           std::move(lister.operations), showsScene});
    }
    void insert(std::type_index id, ComponentType type);

    std::unordered_map<std::type_index, ComponentType> types_;
    std::unordered_map<std::string_view, const ComponentType*> byName_;
    std::vector<std::pair<std::string, Recipe>> recipes_;
};

}  // namespace vesk
