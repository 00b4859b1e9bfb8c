#pragma once

#include "engine/animation/ease.h"
#include "engine/core/codec.h"
#include "engine/scene/node.h"

namespace vesk {

/// One value over time: a part of a node's pose, or a declared field of a component. Numbers, vectors and
/// colours glide from key to key; anything else changes at its key.
class Track {
public:
    /// `target` is "[NODE] position", `rotation`, `scale`, `active` or `Component.field`, and `keys` is a map
    /// from seconds to values.
    Track(const std::string& target, const Data& keys, Node& from);

    float end() const { return keys_.back().time; }
    /// Notes the value as it stands, for `apply` to blend from.
    void rememberStart();
    void apply(float time, Ease ease, float blend);
    void relink(const Twins& twins);

private:
    enum class Kind { position, rotation, scale, active, Field };
    struct Key {
        float time;
        Vec4 numbers;
        Data value;
    };

    void aim(const Data& target, Node& from);
    Vec4 numbersOf(const Data& value) const;
    std::span<float> fieldNumbers() const;
    void setNumbers(Vec4 numbers) const;
    void setValue(const Data& value) const;

    Ref<Node> node_;
    Ref<Component> component_;
    Kind kind_ = Kind::Field;
    const Field* field_ = nullptr;
    int width_ = 0;  // how many numbers glide
    std::vector<Key> keys_;
    Vec4 start_;
};

template <>
struct Codec<std::vector<Track>> {
    static void read(std::vector<Track>& tracks, const Data& data, const Reader& reader);
    static void relink(std::vector<Track>& tracks, const Twins& twins);
};

}  // namespace vesk
