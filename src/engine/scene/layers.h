#pragma once

#include <cstdint>

#include "engine/core/codec.h"

namespace vesk {

/// The number of a layer named in `settings/layers.yaml`.
int layerNamed(Resources& resources, const Data& name);

/// A set of layers. In data: a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask none() { return {0}; }
    bool has(int layer) const { return bits >> layer & 1; }
    LayerMask with(int layer) const { return {bits | 1u << layer}; }
    LayerMask without(int layer) const { return {bits & ~(1u << layer)}; }
};

template <>
struct Codec<LayerMask> {
    static void read(LayerMask& mask, const Data& data, const Reader& reader);
};

}  // namespace vesk
