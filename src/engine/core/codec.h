/*
 * Maps C++ types to and from Data at compile time, through specialisations of Codec. The free
 * functions read, show and relink pick the codec for a type, and the codecs for containers and
 * records call them again for what they hold, so nested types work without further code. Records
 * are reached through a list of fields whose types are erased into function pointers, which lets
 * non-template code handle any of them. Showing and relinking are optional: a type without them
 * shows as nothing and is left alone by relinking.
 */
#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"

namespace vesk {

class Node;

/// What reading a value may need.
struct Reader {
    Resources& resources;
    Node* node = nullptr;  ///< where references start from; with none they stay empty
};

/// The twins of the objects in a tree that is being copied.
using Twins = std::unordered_map<const Object*, Object*>;

/// How a type is read from data. Specialise it for a type of your own, with
/// `read(T&, const Data&, const Reader&)`, and if they apply `show(const T&)` and `relink(T&, const Twins&)`.
template <class T>
struct Codec;

// Starts from a value-initialised T, so the fields that a record's data leaves out get their
// defaults. Codec::read by itself works on the value that is already there.
template <class T>
T read(const Data& data, const Reader& reader) {
    T value{};
    Codec<T>::read(value, data, reader);
    return value;
}

template <class T>
T read(const Data& data, Resources& resources) {
    return read<T>(data, Reader{resources});
}

template <class T>
Data show(const T& value) {
    // Asks whether the call compiles, so a codec opts in just by having a usable show. The same
    // test guards relink below.
    if constexpr (requires { Codec<T>::show(value); })
        return Codec<T>::show(value);
    else
        return {};
}

template <class T>
void relink(T& value, const Twins& twins) {
    if constexpr (requires { Codec<T>::relink(value, twins); }) Codec<T>::relink(value, twins);
}

/// One declared field, with its type erased.
struct Field {
    // The void pointers must point to a value of exactly the type in id, since the functions cast
    // without checking.
    struct Type {
        const std::type_info& id;
        void (*read)(void* value, const Data&, const Reader&);
        Data (*show)(const void* value);
        void (*assign)(void* value, const void* from);
        void (*relink)(void* value, const Twins&);
    };
    std::string_view name;
    void* (*address)(void* owner);
    const Type& type;
};

// There is one constant for each T, and it lives as long as the program, so a Field can hold a
// reference to it.
template <class T>
inline constexpr Field::Type fieldType{
    typeid(T),
    [](void* value, const Data& data, const Reader& reader) {
        Codec<T>::read(*static_cast<T*>(value), data, reader);
    },
    [](const void* value) { return show(*static_cast<const T*>(value)); },
    [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); },
    [](void* value, const Twins& twins) { relink(*static_cast<T*>(value), twins); }};

/// Gathers what `FIELDS` declares.
template <class Owner>
struct FieldLister {
    std::vector<Field> fields;

    // The member is a template argument, so the lambda captures nothing and can become a plain
    // function pointer. The name is kept as a view and must outlive the list, as a string literal
    // does.
    template <auto member>
    void field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<Owner&>().*member)>;
        fields.push_back({name, [](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); },
                          fieldType<Value>});
    }
};

const Field* findField(std::span<const Field> fields, std::string_view name);
void readFields(std::span<const Field> fields, void* owner, const Data& data, const Reader& reader);
Data showFields(std::span<const Field> fields, const void* owner);

template <class T>
concept Record = requires(FieldLister<T> lister) {
    T::describe(lister);
};

/// A record is a map. Fields that it leaves out keep their values.
template <Record T>
struct Codec<T> {
    static std::span<const Field> fields() {
        // Runs describe once for each type, on first use. The spans handed out stay valid because
        // the list is never changed or destroyed before the program ends.
        static const std::vector<Field> all = [] {
            FieldLister<T> lister;
            T::describe(lister);
            return lister.fields;
        }();
        return all;
    }
    static void read(T& value, const Data& data, const Reader& reader) {
        readFields(fields(), &value, data, reader);
    }
    static Data show(const T& value) { return showFields(fields(), &value); }
    static void relink(T& value, const Twins& twins) {
        for (const Field& field : fields()) field.type.relink(field.address(&value), twins);
    }
};

void readPlain(bool& value, const Data& data, const Reader&);
void readPlain(int& value, const Data& data, const Reader&);
void readPlain(float& value, const Data& data, const Reader&);
void readPlain(double& value, const Data& data, const Reader&);
void readPlain(unsigned& value, const Data& data, const Reader&);
void readPlain(std::string& value, const Data& data, const Reader&);
void readPlain(Data& value, const Data& data, const Reader&);
void readPlain(Vec2& value, const Data& data, const Reader&);  ///< for vectors, one number fills every axis
void readPlain(Vec3& value, const Data& data, const Reader&);
void readPlain(Vec4& value, const Data& data, const Reader&);
void readPlain(Quat& value, const Data& data, const Reader&);  ///< Euler angles
void readPlain(Curve& value, const Data& data, const Reader&);
/// "#RRGGBB", "#RRGGBBAA", a name from the palette, either followed by an alpha ("panel 0.8"), or a list.
void readPlain(Color& value, const Data& data, const Reader&);

template <class T, class... Any>
concept OneOf = (std::is_same_v<T, Any> || ...);

// A type added to this list also needs a readPlain overload. Those missing from the list at show,
// such as double and Quat, show as nothing.
template <
    OneOf<bool, int, unsigned, float, double, std::string, Data, Vec2, Vec3, Vec4, Quat, Curve, Color> T>
struct Codec<T> {
    static void read(T& value, const Data& data, const Reader& reader) { readPlain(value, data, reader); }
    static Data show(
        const T& value) requires OneOf<T, bool, int, float, std::string, Data, Vec2, Vec3, Color> {
        return value;
    }
};

[[noreturn]] void failChoice(const Data& data, std::span<const std::string_view> choices);

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void read(T& value, const Data& data, const Reader&) {
        const auto named = enumNamed<T>(data.text());
        if (!named) failChoice(data, detail::enumNames<T>);
        value = *named;
    }
    static Data show(T value) { return enumName(value); }
};

template <class T>
struct Codec<Asset<T>> {
    static void read(Asset<T>& value, const Data& data, const Reader& reader) {
        // Nothing clears the asset. Anything else is left to Resources, which gets the whole Data
        // and not just a name.
        value = data ? reader.resources.get<T>(data) : nullptr;
    }
    // Shows only whether there is an asset, as true or false, so the result cannot be read back as
    // one.
    static Data show(const Asset<T>& value) { return value != nullptr; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& value, const Data& data, const Reader& reader) {
        // A present value is read afresh and not onto the old one, so fields left out return to
        // their defaults. The qualified name is needed because this class's own read hides the
        // free function.
        value = data ? std::optional(vesk::read<T>(data, reader)) : std::nullopt;
    }
    static Data show(const std::optional<T>& value) { return value ? vesk::show(*value) : Data(); }
    static void relink(std::optional<T>& value, const Twins& twins) {
        if (value) vesk::relink(*value, twins);
    }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static Data show(const List& list) {
        Data::List items;
        for (const Item& item : list) items.push_back(vesk::show(item));
        return Data::list(std::move(items));
    }
    // Left out for bool, because the items of a vector<bool> are proxies that cannot bind to a
    // reference. Nothing is lost, as a bool has nothing to relink.
    static void relink(List& list, const Twins& twins) requires(!std::is_same_v<Item, bool>) {
        for (Item& item : list) vesk::relink(item, twins);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void read(std::vector<T>& list, const Data& data, const Reader& reader) {
        // The data replaces the list, so nothing or an empty list empties it.
        list.clear();
        for (const Data& item : data.items()) list.push_back(vesk::read<T>(item, reader));
    }
};

template <class T, std::size_t size>
struct Codec<std::array<T, size>> : ListCodec<std::array<T, size>> {
    static void read(std::array<T, size>& list, const Data& data, const Reader& reader) {
        // Nothing counts as no items, so it fails too unless size is 0. The items are then read in
        // place, and records among them keep the fields that the data leaves out.
        if (data.items().size() != size) data.fail("expected a list of " + std::to_string(size));
        for (std::size_t i = 0; i < size; ++i) Codec<T>::read(list[i], data.items()[i], reader);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    // Merges into the map: {a: 1, b: 2} read from {b: 3} becomes {a: 1, b: 3}. Keys go through
    // their own codec, so they can be enums, and take the value's place so that a bad key's error
    // has a line.
    static void read(std::map<Key, T, Less>& map, const Data& data, const Reader& reader) {
        for (const auto& [key, value] : data.entries())
            Codec<T>::read(map[vesk::read<Key>(Data(key).placedAt(value.place()), reader)], value, reader);
    }
    static void relink(std::map<Key, T, Less>& map, const Twins& twins) {
        for (auto& [key, value] : map) vesk::relink(value, twins);
    }
};

/// Makes the files of a folder into records.
template <class T>
void defineRecord(Resources& resources, std::string folder) {
    // The Reader made here has no node, so a record loaded from a file cannot refer to the objects
    // of a scene.
    resources.define<T>(std::move(folder), [](const Data& data, Resources& from) {
        return std::make_shared<T>(read<T>(data, from));
    });
}

}  // namespace vesk
