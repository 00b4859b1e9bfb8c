/*
 * Implements an immutable value as a shared pointer to its content plus a place of its own. Copies
 * share the content, and the methods that seem to change a value build a new one. Typed access
 * goes through text, items and entries, which fail with the place on a wrong kind, so callers need
 * not check first. Growth, apart from this, keeps a running total of values and stops it at a
 * bound.
 */
#include "engine/core/data.h"

#include "engine/core/text.h"

namespace vesk {

struct Data::Content {
    std::variant<std::string, List, Map> value;
    // Mutable, because content is otherwise const. Copies of a Data share this slot, so an asset
    // stored through one is found through all of them.
    mutable std::any asset;
};

Data::Data(std::string text) : content_(std::make_shared<Content>(Content{std::move(text)})) {}
Data::Data(float number) : Data(fmt::to_string(number)) {}

Data Data::list(List items) {
    Data data;
    data.content_ = std::make_shared<Content>(Content{std::move(items)});
    return data;
}

Data Data::map(Map entries) {
    Data data;
    data.content_ = std::make_shared<Content>(Content{std::move(entries)});
    return data;
}

bool Data::isScalar() const { return content_ && std::holds_alternative<std::string>(content_->value); }
bool Data::isList() const { return content_ && std::holds_alternative<List>(content_->value); }
bool Data::isMap() const { return content_ && std::holds_alternative<Map>(content_->value); }

const std::string& Data::text() const {
    if (!isScalar()) fail("expected a single value");
    return std::get<std::string>(content_->value);
}

float Data::number() const {
    const auto number = parseNumber<float>(text());
    // Text such as inf or nan may parse as a float, so it is turned away here.
    if (!number || !std::isfinite(*number)) fail(fmt::format("expected a number, not '{}'", text()));
    return *number;
}

int Data::integer() const {
    const auto number = parseNumber<int>(text());
    if (!number) fail(fmt::format("expected a whole number, not '{}'", text()));
    return *number;
}

bool Data::flag() const {
    if (text() != "true" && text() != "false") fail(fmt::format("expected true or false, not '{}'", text()));
    return text() == "true";
}

const Data::List& Data::items() const {
    static const List none;
    if (isNull()) return none;
    if (!isList()) fail(isScalar() ? fmt::format("expected a list, not '{}'", text()) : "expected a list");
    return std::get<List>(content_->value);
}

const Data::Map& Data::entries() const {
    static const Map none;
    if (isNull()) return none;
    if (!isMap())
        fail(fmt::format("expected keys with values{}", isScalar() ? ", not '" + text() + "'" : ""));
    return std::get<Map>(content_->value);
}

bool Data::has(std::string_view key) const { return std::ranges::count(entries(), key, &Entry::key) > 0; }

Data Data::operator[](std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    // The empty result takes this map's place, so that a later failure on it still names a line.
    return found == entries().end() ? Data().placedAt(place_) : found->value;
}

Data Data::at(std::string_view key) const {
    if (!has(key)) fail(fmt::format("'{}' is missing", key));
    return (*this)[key];
}

Data Data::with(std::string key, Data value) const {
    // Works on a copy, so others that share the content see no change. The new content has an
    // empty asset slot. A replaced key keeps its position.
    Map changed = entries();
    if (const auto found = std::ranges::find(changed, key, &Entry::key); found != changed.end())
        found->value = std::move(value);
    else
        changed.push_back({std::move(key), std::move(value)});
    return map(std::move(changed)).placedAt(place_);
}

Data Data::without(std::string_view key) const {
    Map changed = entries();
    std::erase_if(changed, [&](const Entry& entry) { return entry.key == key; });
    return map(std::move(changed)).placedAt(place_);
}

// {a: 1, b: {c: 2, d: 3}} under {b: {c: 5}} gives {a: 1, b: {c: 5, d: 3}}. A key set to nothing on
// top does replace the value below. Merging through with would lose a made asset, hence the test
// for empty maps.
Data Data::overlaid(const Data& top) const {
    // An empty map may stand for an asset that a recipe made.
    if (!isMap() || !top.isMap() || entries().empty() || top.entries().empty()) return top;
    Data merged = placedAt(top.place_);
    for (const auto& [key, value] : top.entries()) merged = merged.with(key, merged[key].overlaid(value));
    return merged;
}

std::size_t Data::count() const {
    // Starts at 1 for the value itself, so [1, [2, 3]] counts 5. Keys are not counted.
    std::size_t values = 1;
    if (isList())
        for (const Data& item : items()) values += item.count();
    if (isMap())
        for (const Entry& entry : entries()) values += entry.value.count();
    return values;
}

Data Data::placedAt(Place place) const {
    Data moved = *this;
    moved.place_ = std::move(place);
    return moved;
}

void Data::fail(std::string_view problem) const {
    throw DataError(place_.file ? fmt::format("{}:{}: {}", *place_.file, place_.line, problem)
                                : std::string(problem));
}

void Growth::add(std::size_t values, const Data::Place& at) {
    values_ += values;
    // The total never goes down, and exactly the bound still passes.
    if (values_ <= most) return;
    std::string problem =
        fmt::format("grows past {} values, counting every alias and repetition, so it is not read", most);
    // The place of the overflow is added only if it differs from the repetition. blamed_ can be
    // dereferenced because within sets it only to a place with a file.
    const bool elsewhere = blamed_ && at.file && (*at.file != *blamed_->file || at.line != blamed_->line);
    if (elsewhere) problem += fmt::format(", and its copies went past them at {}:{}", *at.file, at.line);
    Data().placedAt(blamed_.value_or(at)).fail(problem);
}

void Growth::within(const Data::Place& repetition, const std::function<void()>& work) {
    // Inside another repetition the blame is already set and stays with the outer one.
    if (blamed_ || !repetition.file) return work();
    struct Blame {
        std::optional<Data::Place>& blamed;
        // Runs when work throws as well, so that values added later are not blamed on this
        // repetition.
        ~Blame() { blamed.reset(); }
    } const blame{blamed_ = repetition};
    work();
}

// Must not be called on nothing, which has no content to hold the slot.
std::any& Data::madeAsset() const { return content_->asset; }

}  // namespace vesk
