/*
 * Reads layer names from data and turns them into bit masks, where a layer's number is its
 * position in the settings list.
 */
#include "engine/scene/layers.h"

namespace vesk {

int layerNamed(Resources& resources, const Data& name) {
    const Data layers = resources.file("settings", "layers");
    // Stops at 32, as a mask has one bit per layer.
    for (int layer = 0; layer < 32 && layer < std::ssize(layers.items()); ++layer)
        if (layers.items()[layer].text() == name.text()) return layer;
    name.fail(fmt::format("unknown layer '{}'", name.text()));
}

void Codec<LayerMask>::read(LayerMask& mask, const Data& data, const Reader& reader) {
    if (data.isScalar() && data.text() == "all") {
        mask = {};
    } else if (data.isMap()) {
        // Reads the inner value as a mask and flips it, so excluding only layer 2 clears bit 4.
        mask = {~vesk::read<LayerMask>(data.at("except"), reader).bits};
    } else {
        mask = LayerMask::none();
        for (const Data& name : data.items()) mask = mask.with(layerNamed(reader.resources, name));
    }
}

}  // namespace vesk
