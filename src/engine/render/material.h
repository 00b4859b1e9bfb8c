#pragma once

#include "engine/core/codec.h"
#include "engine/render/texture.h"

namespace vesk {

/// How a surface looks. In data it is a file of `materials/`, or its fields in place.
struct Material {
    enum class Shader {
        Lit,
        Unlit,
        Paint,    ///< lit, under a clear coat that mirrors the sky
        Foliage,  ///< lit softly, and sways by the property "sway" (metres at a height of 10 m)
        Water,    ///< `color` is that of the deep; see `Water`
    };
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    Color color;
    Asset<Texture> texture;
    Vec2 tiling{1}, offset;
    float gloss = 0;  ///< 0 to 1: the highlight, and how much sky is mirrored
    float metal = 0;  ///< 0 to 1: a mirror in its own colour
    Color emission{0, 0, 0, 1};
    bool doubleSided = false;
    bool decal = false;  ///< lies on another surface and wins against it, as tracks do
    /// Numbers for the shader, from 0 to 1: "_CoverPower" creeps mud up from below, "_lerp01" cakes it all
    /// over, and "_transp" is how much of water is seen.
    std::map<std::string, float, std::less<>> properties;

    RECORD(Material, FIELDS(shader, blend, color, texture, tiling, offset, gloss, metal, emission,
                            doubleSided, decal, properties))

    bool has(std::string_view property) const { return properties.contains(property); }
    float get(std::string_view property, float otherwise = 0) const {
        const auto found = properties.find(property);
        return found == properties.end() ? otherwise : found->second;
    }
    void set(const std::string& property, float value) { properties[property] = value; }
    bool seeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace vesk
