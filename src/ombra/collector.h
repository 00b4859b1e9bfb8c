#pragma once

#include <array>

#include "ombra/world.h"

namespace vesk::ombra {

/// Holds the items of the last view and nothing else, so memory does not grow however far the view travels.
class Collector {
public:
    struct Entry {
        const char* name;
        OmbraHandle item;
    };

    explicit Collector(Preset preset) : preset_(preset) {}

    /// Makes the tiles it lacks and drops the others. When it throws, nothing has changed.
    void collect(const World& world, const std::vector<Tile>& tiles, const HeightCache& cache);
    const std::vector<Entry>& channel(int type) const;

private:
    using Bundles = std::map<std::string, std::shared_ptr<Bundle>>;
    using Channels = std::array<std::vector<Entry>, OMBRA_CHANNEL_COUNT>;

    static Channels list(const Bundles& bundles);

    Preset preset_;
    Bundles bundles_;
    Channels channels_;
    double bytesSinceTrim_ = HUGE_VAL;
};

}  // namespace vesk::ombra
