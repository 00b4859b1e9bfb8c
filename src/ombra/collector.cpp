/*
 * Keeps the bundles of the current view and lists their items by channel. collect gathers the next
 * set aside, reusing bundles already held and making the missing tiles in parallel, and only then
 * replaces what channel hands out. Listed entries point into the bundles, so a caller must not use
 * them after the next collect.
 */
#include "ombra/collector.h"

#include <stdexcept>

#include "ombra/parallel.h"

namespace vesk::ombra {
namespace {

constexpr double maxViewBytes = 1 << 30;
constexpr double bytesBetweenTrims = 32 << 20;

}  // namespace

void Collector::collect(const World& world, const std::vector<Tile>& tiles, const HeightCache& cache) {
    const double tileBytes = world.bytesPerTile(preset_);
    if (tileBytes * double(tiles.size()) > maxViewBytes)
        throw std::runtime_error("the view needs more than 1 GB");

    Bundles bundles;
    // Carries a held bundle over or puts in an empty one, and tells which. Every key thus exists
    // before the parallel part, whose workers only look names up and never insert.
    const auto keep = [&](const std::string& name) {
        const auto held = bundles_.find(name);
        bundles[name] = held == bundles_.end() ? std::make_shared<Bundle>() : held->second;
        return held != bundles_.end();
    };
    if (!keep(world.name())) *bundles[world.name()] = world.sharedItems(preset_);
    std::vector<Tile> missing;
    for (const Tile& tile : tiles)
        if (!keep(world.nameOf(tile))) missing.push_back(tile);
    inParallel(int(missing.size()), [&](int i) {
        *bundles.at(world.nameOf(missing[i])) = world.tileItems(missing[i], preset_, cache);
    });

    bytesSinceTrim_ += tileBytes * double(missing.size());
    // The count starts at infinity, so the first collect trims.
    if (bytesSinceTrim_ > bytesBetweenTrims) {
        cache.trim();
        bytesSinceTrim_ = 0;
    }
    channels_ = list(bundles);
    // Moving a std::map leaves its elements in place, so the pointers just listed stay valid.
    bundles_ = std::move(bundles);
}

const std::vector<Collector::Entry>& Collector::channel(int type) const {
    if (type < 0 || type >= OMBRA_CHANNEL_COUNT)
        throw std::runtime_error("no channel " + std::to_string(type));
    return channels_[type];
}

Collector::Channels Collector::list(const Bundles& bundles) {
    Channels channels;
    const auto add = [&](int type, auto& items) {
        for (auto& [name, item] : items) channels[type].push_back({name.c_str(), &item});
    };
    for (const auto& [name, bundle] : bundles) {
        add(OMBRA_NODES, bundle->nodes);
        add(OMBRA_MESHES, bundle->meshes);
        add(OMBRA_MATERIALS, bundle->materials);
        add(OMBRA_TEXTURES, bundle->textures);
        add(OMBRA_TERRAINS, bundle->terrains);
    }
    return channels;
}

}  // namespace vesk::ombra
