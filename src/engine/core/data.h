#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace vesk {

/// A mistake in a data file. Its text starts with the file and the line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a data file, which remembers where it stood: nothing, a scalar, a list or a map.
/// It never changes, and is cheap to copy.
class Data {
public:
    struct Entry;
    using List = std::vector<Data>;
    using Map = std::vector<Entry>;
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Data() = default;
    Data(std::string text);
    Data(const char* text) : Data(std::string(text)) {}
    Data(std::string_view text) : Data(std::string(text)) {}
    Data(bool flag) : Data(flag ? "true" : "false") {}
    Data(int number) : Data(std::to_string(number)) {}
    Data(float number);
    Data(Vec2 v) : Data(list({v.x, v.y})) {}
    Data(Vec3 v) : Data(list({v.x, v.y, v.z})) {}
    Data(Color c) : Data(list({c.r, c.g, c.b, c.a})) {}
    /// Carries an asset made by a recipe to a field that would otherwise name one.
    template <class T>
    Data(std::shared_ptr<T> asset);
    static Data list(List items);
    static Data map(Map entries);
    static Data parse(const std::string& yaml, const std::string& file = "(text)");

    bool isNull() const { return !content_; }
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    explicit operator bool() const { return !isNull(); }

    // Each fails on a value of another kind. Nothing counts as an empty list or map.
    const std::string& text() const;
    float number() const;
    int integer() const;
    bool flag() const;
    const List& items() const;
    const Map& entries() const;

    bool has(std::string_view key) const;
    Data operator[](std::string_view key) const;  ///< nothing when absent
    Data at(std::string_view key) const;          ///< fails when absent
    Data with(std::string key, Data value) const;
    Data without(std::string_view key) const;
    Data overlaid(const Data& top) const;  ///< maps merge, all the way down; anything else is replaced
    bool sameAs(const Data& other) const { return content_ == other.content_; }
    std::size_t count() const;  ///< of the values in it, itself one of them

    const Place& place() const { return place_; }
    Data placedAt(Place place) const;
    [[noreturn]] void fail(std::string_view problem) const;

    /// The asset that this map describes, once `Resources` has made it.
    std::any& madeAsset() const;

private:
    struct Content;
    std::shared_ptr<const Content> content_;
    Place place_;
};

struct Data::Entry {
    std::string key;
    Data value;
};

/// Counts the values that one file grows into through aliases and repetitions, and fails past a bound, since
/// a few lines could otherwise ask for more than all the memory.
class Growth {
public:
    static constexpr std::size_t most = 100'000;  ///< ten times what the largest scene grows to

    void add(std::size_t values, const Data::Place& at);

    /// Runs `work`, which makes the copies that a repetition at `repetition` asks for. Should they grow past
    /// the bound, the error names the outermost such repetition, and only then where they went over, which
    /// may lie in a template that a copy uses.
    void within(const Data::Place& repetition, const std::function<void()>& work);

private:
    std::size_t values_ = 0;
    std::optional<Data::Place> blamed_;
};

// Out of the class, since an empty map needs the whole of `Entry`.
template <class T>
Data::Data(std::shared_ptr<T> asset) : Data(map({})) {
    madeAsset() = std::move(asset);
}

}  // namespace vesk
