/*
 * Resolves a description into one plain map by following its chain of `use`, laying the changes
 * gathered so far over each file it reaches.
 */
#include "content/landscape/landscape.h"

#include "engine/scene/parameters.h"

namespace vesk {

Data withBase(const Data& description, std::string_view folder, Resources& resources) {
    constexpr int deepestUse = 16;
    Data merged = description.isScalar() ? Data::map({{"use", description}}) : description;
    for (int depth = 0; merged.has("use"); ++depth) {
        if (depth == deepestUse) description.fail("a file uses itself");
        const Data base = withArguments(resources.file(folder, merged["use"]), merged["with"]);
        // Without its own `use`, the next one seen can only be the base's.
        const Data changes = merged.without("use").without("with");
        merged = changes.entries().empty() ? base : base.overlaid(changes);
    }
    return merged.placedAt(description.place());
}

}  // namespace vesk
