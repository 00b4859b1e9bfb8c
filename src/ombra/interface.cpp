/*
 * Puts the C interface on top of the C++ classes. Handles are plain pointers that are cast back to
 * the type the function expects, so a handle of the wrong kind is not noticed. Apart from the two
 * that free, the functions run their work inside a guard that turns standard exceptions into a
 * message and a zero result. A collect takes a world's state under its lock and then works without
 * it, and the reading functions look into the items that the collector holds.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <source_location>

#include "ombra/collector.h"
#include "ombra/ombra.h"

using namespace vesk::ombra;

namespace {

/// What a world's handle points to. A collect works on a copy of the state, which the main thread cannot
/// touch.
class WorldSlot {
public:
    struct State {
        std::shared_ptr<const World> world;
        HeightCache cache;
    };

    // The cache starts out as the default one, which has no folder and so stores nothing until
    // setCache is called.
    explicit WorldSlot(Definition definition) : state_{std::make_shared<World>(std::move(definition))} {}

    // Returns a copy, so the lock is held only briefly. The copied pointer keeps the world alive
    // even if the slot is freed during a collect.
    State state() const {
        const std::lock_guard lock(mutex_);
        return state_;
    }

    void setCache(HeightCache cache) {
        const std::lock_guard lock(mutex_);
        state_.cache = std::move(cache);
    }

private:
    // Guards state_, and is mutable so that the const reader can lock it.
    mutable std::mutex mutex_;
    State state_;
};

/// Keeps exceptions from the caller: a failure is reported, and its result is zero.
template <class Call>
auto guarded(Call call, std::source_location caller = std::source_location::current()) noexcept {
    // Only exceptions derived from std::exception are caught. Any other would leave a noexcept
    // function and end the program.
    try {
        return call();
    } catch (const std::exception& error) {
        // The location is a default argument, so it is taken where guarded is called and names the
        // C function.
        std::fprintf(stderr, "ombra: %s: %s\n", caller.function_name(), error.what());
        // A value-initialised result: null for a pointer, 0 for a number, zeroed fields for a
        // record. It also compiles for void.
        return decltype(call())();
    }
}

template <class Target>
Target* required(Target* pointer) {
    if (!pointer) throw std::invalid_argument("an argument is null");
    return pointer;
}

// Only null is detected. The cast relies on the handle having been made from a pointer to exactly
// this Item.
template <class Item>
Item& as(OmbraHandle handle) {
    return *static_cast<Item*>(required(handle));
}

// The copy comes from malloc, to match the caller's free. It ends at the first zero byte in the
// text.
char* copyForCaller(const std::string& text) { return strdup(text.c_str()); }

// Ownership passes to the handle, and freeWorld takes it back.
OmbraHandle newWorld(Definition definition) {
    return std::make_unique<WorldSlot>(std::move(definition)).release();
}

int collect(OmbraHandle collector, OmbraHandle slot, const auto& view) {
    // The copy lives until the collect returns, so a cache set meanwhile takes effect from the
    // next collect.
    const auto [world, cache] = as<WorldSlot>(slot).state();
    as<Collector>(collector).collect(*world, world->tiles(view), cache);
    return 1;
}

}  // namespace

OmbraHandle createDemoWorld(const char* name) {
    return guarded([&] { return newWorld(demoDefinition(required(name))); });
}

OmbraHandle createWorldFromFile(const char* name) {
    return guarded([&] { return newWorld(loadDefinition(required(name))); });
}

OmbraHandle createWorldFromJson(const char* jsonStr) {
    return guarded([&] { return newWorld(parseDefinition(required(jsonStr))); });
}

OmbraHandle createTestWorld() {
    return guarded([] { return newWorld(testDefinition()); });
}

// A null location throws before the cache is replaced, so the old one stays in use.
void setWorldCache(OmbraHandle world, const char* cacheLocation) {
    guarded([&] { as<WorldSlot>(world).setCache(HeightCache(required(cacheLocation))); });
}

// Null is accepted, as delete ignores it.
void freeWorld(OmbraHandle world) { delete static_cast<WorldSlot*>(world); }

OmbraHandle createCollector(int preset) {
    return guarded([&] {
        if (preset != OMBRA_SCENE_PRESET && preset != OMBRA_ENGINE_PRESET)
            throw std::invalid_argument("no preset " + std::to_string(preset));
        // The cast comes after the check, so the collector never sees a number outside the two
        // presets.
        return std::make_unique<Collector>(Preset(preset)).release();
    });
}

void freeCollector(OmbraHandle collector) { delete static_cast<Collector*>(collector); }

int collectFirstPerson(OmbraHandle collector, OmbraHandle world, FirstPersonView view) {
    return guarded([&] { return collect(collector, world, view); });
}

int collectZone(OmbraHandle collector, OmbraHandle world, ZoneView view) {
    return guarded([&] { return collect(collector, world, view); });
}

int collectorGetChannelSize(OmbraHandle collector, int type) {
    return guarded([&] { return int(as<Collector>(collector).channel(type).size()); });
}

// Both arrays need room for as many entries as collectorGetChannelSize reports for this type. The
// names are pointers into the collector, not copies to be freed.
void collectorGetChannel(OmbraHandle collector, int type, const char** names, OmbraHandle* items) {
    guarded([&] {
        for (const Collector::Entry& entry : as<Collector>(collector).channel(type)) {
            *required(names++) = entry.name;
            *required(items++) = entry.item;
        }
    });
}

// The two strings are fresh copies, so each node read leaves two of them to free.
CollectorNode readNode(OmbraHandle node) {
    return guarded([&] {
        const auto& [mesh, material, at, scale, turn] = as<Node>(node);
        return CollectorNode{copyForCaller(mesh),
                             copyForCaller(material),
                             at.x,
                             at.y,
                             at.z,
                             scale.x,
                             scale.y,
                             scale.z,
                             turn.x,
                             turn.y,
                             turn.z};
    });
}

// Both sizes count array elements, not bytes, with 8 doubles to a vertex: 100 vertices give 800.
// They are zeroed first so that a bad mesh handle leaves zeros behind.
void readMeshSizes(OmbraHandle mesh, int* vertSize, int* indicesSize) {
    guarded([&] {
        *required(vertSize) = *required(indicesSize) = 0;
        *vertSize = int(as<Mesh>(mesh).vertices.size() * 8);
        *indicesSize = int(as<Mesh>(mesh).indices.size());
    });
}

// The arrays must have the sizes given by readMeshSizes. Floats are widened to double on the way.
void readMesh(OmbraHandle mesh, double* vertices, int32_t* indices) {
    guarded([&] {
        double* next = required(vertices);
        for (const auto& [at, normal, uv] : as<Mesh>(mesh).vertices)
            for (const float value : {at.x, at.y, at.z, normal.x, normal.y, normal.z, uv.x, uv.y})
                *next++ = value;
        std::ranges::copy(as<Mesh>(mesh).indices, required(indices));
    });
}

MaterialDescription readMaterial(OmbraHandle material) {
    return guarded([&] {
        const Material& item = as<Material>(material);
        // The fields not listed, Ks and transparent, become zero.
        return MaterialDescription{copyForCaller(item.texture), item.color.r, item.color.g, item.color.b};
    });
}

char* materialGetCustomMap(OmbraHandle material, const char* mapName) {
    return guarded([&] {
        const auto& maps = as<Material>(material).customMaps;
        const auto found = maps.find(required(mapName));
        // A map that is not there still gives an allocated empty string to free, while null means
        // that the call failed.
        return copyForCaller(found == maps.end() ? "" : found->second);
    });
}

void readTexture(OmbraHandle texture, const uint8_t** data, int* width, int* height, int* type) {
    guarded([&] {
        *required(data) = nullptr;
        *required(width) = *required(height) = *required(type) = 0;
        // The outputs were cleared above, so a bad handle leaves null and zeros. The pixels are
        // lent, not copied.
        const Texture& item = as<Texture>(texture);
        *data = item.pixels.data();
        *width = item.width;
        *height = item.height;
        *type = 3;
    });
}

int terrainGetResolution(OmbraHandle terrain) {
    return guarded([&] { return as<Terrain>(terrain).resolution; });
}

OmbraHandle terrainGetMaterial(OmbraHandle terrain) {
    // Points inside the terrain, so it must not be freed and lasts only as long as the terrain
    // does.
    return guarded([&] { return &as<Terrain>(terrain).material; });
}

int terrainGetLayerCount(OmbraHandle terrain) {
    return guarded([&] { return as<Terrain>(terrain).layerCount; });
}

BBox terrainGetBBox(OmbraHandle terrain) {
    return guarded([&] { return as<Terrain>(terrain).box; });
}

void readTerrain(OmbraHandle terrain, float* heights, int applyBbox) {
    guarded([&] {
        const Terrain& item = as<Terrain>(terrain);
        // With zmin -100 and zmax 300, a value of 0.25 becomes -100 + 400 * 0.25 = 0. Without the
        // box, low 0 and range 1 leave values as they are.
        const double low = applyBbox ? item.box.zmin : 0, range = applyBbox ? item.box.zmax - low : 1;
        std::ranges::transform(item.values, required(heights),
                               [&](float value) { return float(low + range * value); });
    });
}
