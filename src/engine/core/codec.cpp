/*
 * Turns data into plain values and fills the declared fields of records. Field lists drive the
 * record functions: a key is looked up by name, and the field's type-erased reader does the rest,
 * which may lead back here for nested values. Errors are raised through the Data at fault, so that
 * they carry its file and line.
 */
#include "engine/core/codec.h"

#include <cmath>

#include "engine/core/text.h"

namespace vesk {
namespace {

// A scalar fills every axis. Nothing counts as an empty list, so it fails on the length instead of
// giving zeros.
template <class Vector>
void readVector(Vector& value, const Data& data) {
    if (data.isScalar()) {
        value = Vector(data.number());
        return;
    }
    if (std::ssize(data.items()) != Vector::length())
        data.fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) value[i] = data.items()[i].number();
}

// The length check also keeps the number within 32 bits. With eight digits the last two are alpha:
// FF800080 gives the colour FF8000 at 128/255, about 0.5.
Color hexColor(std::string_view digits, const Data& data) {
    unsigned bits = 0;
    const auto parsed = std::from_chars(digits.begin(), digits.end(), bits, 16);
    if (parsed.ptr != digits.end() || (digits.size() != 6 && digits.size() != 8))
        data.fail(fmt::format("'{}' is not a colour", data.text()));
    return digits.size() == 6 ? Color::hex(bits) : Color::hex(bits >> 8, (bits & 255) / 255.f);
}

Color namedColor(std::string_view name, const Data& data, const Reader& reader) {
    if (name.starts_with('#')) return hexColor(name.substr(1), data);
    // A palette entry must itself be hex digits after a '#', not another name. A missing name is
    // blamed on the data that used it, a bad entry on the palette's own line.
    const Data entry = reader.resources.file("settings", "palette")[name];
    if (!entry) data.fail(fmt::format("the palette has no colour '{}'", name));
    return hexColor(splitOnce(entry.text(), '#').second, entry);
}

}  // namespace

const Field* findField(std::span<const Field> fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

// Fields are written in the order of the data, so an error partway leaves the earlier ones
// changed. An unknown key fails, so that a misspelt field does not pass unnoticed.
void readFields(std::span<const Field> fields, void* owner, const Data& data, const Reader& reader) {
    for (const auto& [key, value] : data.entries()) {
        const Field* field = findField(fields, key);
        if (!field) value.fail(fmt::format("unknown field '{}'", key));
        field->type.read(field->address(owner), value, reader);
    }
}

Data showFields(std::span<const Field> fields, const void* owner) {
    Data::Map entries;
    for (const Field& field : fields)
        entries.push_back(
            {std::string(field.name), field.type.show(field.address(const_cast<void*>(owner)))});
    return Data::map(std::move(entries));
}

void failChoice(const Data& data, std::span<const std::string_view> choices) {
    std::vector<std::string_view> named(choices.begin(), choices.end());
    std::erase(named, "");
    data.fail(fmt::format("'{}' is none of {}", data.text(), fmt::join(named, ", ")));
}

void readPlain(bool& value, const Data& data, const Reader&) { value = data.flag(); }
void readPlain(int& value, const Data& data, const Reader&) { value = data.integer(); }
void readPlain(float& value, const Data& data, const Reader&) { value = data.number(); }
// Parsed from the text, since number() would round it to a float first.
void readPlain(double& value, const Data& data, const Reader&) {
    const auto number = parseNumber<double>(data.text());
    if (!number || !std::isfinite(*number))
        data.fail(fmt::format("expected a number, not '{}'", data.text()));
    value = *number;
}
void readPlain(unsigned& value, const Data& data, const Reader&) {
    const auto number = parseNumber<unsigned>(data.text());
    if (!number) data.fail(fmt::format("expected a whole number from 0, not '{}'", data.text()));
    value = *number;
}
void readPlain(std::string& value, const Data& data, const Reader&) { value = data ? data.text() : ""; }
void readPlain(Data& value, const Data& data, const Reader&) { value = data; }
void readPlain(Vec2& value, const Data& data, const Reader&) { readVector(value, data); }
void readPlain(Vec3& value, const Data& data, const Reader&) { readVector(value, data); }
void readPlain(Vec4& value, const Data& data, const Reader&) { readVector(value, data); }
void readPlain(Quat& value, const Data& data, const Reader& reader) {
    value = fromEuler(read<Vec3>(data, reader));
}

void readPlain(Curve& value, const Data& data, const Reader& reader) {
    value.points =
        data.isScalar() ? std::vector{Vec2{0, data.number()}} : read<std::vector<Vec2>>(data, reader);
    // Curve::evaluate does a binary search, which needs rising x. Equal x values are allowed and
    // make a jump, where the later point counts from that x on.
    if (!std::ranges::is_sorted(value.points, {}, [](Vec2 point) { return point.x; }))
        data.fail("a curve's points must go from left to right");
}

void readPlain(Color& value, const Data& data, const Reader& reader) {
    if (data.isList()) {
        value = Color::from(data.items().size() == 3 ? Vec4(read<Vec3>(data, reader), 1)
                                                     : read<Vec4>(data, reader));
        return;
    }
    const auto [name, alpha] = splitOnce(data.text(), ' ');
    value = namedColor(name, data, reader);
    // The alpha given replaces the colour's own and does not multiply it. Placing the split-off
    // text keeps the line number in its errors.
    if (!alpha.empty()) value.a = Data(alpha).placedAt(data.place()).number();
}

}  // namespace vesk
