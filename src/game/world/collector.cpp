/*
 * Keeps the maps of engine assets in step with what the generator reports for a view. A collect
 * copies the held names on the main thread, then a pool task runs the native call, reads the
 * channels and builds assets only for names not held. The finished harvest goes back to the main
 * thread, where apply() removes, adds and links. The maps are thus touched by the main thread
 * alone and need no lock.
 */
#include "game/world/collector.h"

#include <array>
#include <chrono>

#include "engine/scene/game.h"
#include "game/world/util.h"

namespace vesk::Ombra {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The copy lets the task test names without reading the maps. They come in sorted order, so the
// hint at the end makes each insertion cheap.
std::set<std::string> keysOf(const auto& items) {
    std::set<std::string> keys;
    for (const auto& [key, item] : items) keys.insert(keys.end(), key);
    return keys;
}

}  // namespace

/// What the task pool hands back: the channels, and every item that the containers lacked, read already so
/// that the main thread only files them.
struct Collector::Harvest {
    // There is a slot for each of the five channel types. The terrain slot stays empty under the
    // SCENE preset.
    std::array<Channel, TERRAIN_CHANNEL + 1> channels;
    std::map<std::string, CollectorNode> nodes;
    std::map<std::string, Asset<Mesh>> meshes;
    std::map<std::string, Asset<Texture>> textures;
    std::map<std::string, std::pair<Asset<Material>, std::string>> materials;  ///< with its texture's name
    CollectorStats stats;
    // Taken after the native call has returned, so no time in the stats includes the generator's
    // own work.
    Clock::time_point start;
};

// native_ is declared before _handle, so it is ready when the handle is made and is still there
// when the handle's deleter runs.
Collector::Collector(Game& game, Preset preset)
    : native_(Native::of(game)),
      tasks_(game.tasks()),
      _handle(native_->createCollector(static_cast<int>(preset)), native_->freeCollector),
      _preset(preset) {
    if (!_handle) throw std::runtime_error("the world generator made no collector");
}

void Collector::CollectFirstPerson(Object& owner, const World& world, FirstPersonView view, Done done) {
    // The lambda may hold a plain reference, because collect() stores a shared pointer to the same
    // object in the task that calls it.
    const Native& native = *native_;
    collect(
        owner, world, [&native, view](Handle c, Handle w) { return native.collectFirstPerson(c, w, view); },
        std::move(done));
}

void Collector::CollectZone(Object& owner, const World& world, ZoneView view, Done done) {
    const Native& native = *native_;
    collect(
        owner, world, [&native, view](Handle c, Handle w) { return native.collectZone(c, w, view); },
        std::move(done));
}

Handle Collector::GetTerrainHandle(const std::string& key) const {
    const auto found = _terrainHandles.find(key);
    return found == _terrainHandles.end() ? nullptr : found->second;
}

// With no names held, the next collect reads everything again and reports every node as new. A
// collect already under way goes by the names it copied at its start.
void Collector::Reset() {
    _newNodes.clear();
    _nodes.clear();
    _meshes.clear();
    _materials.clear();
    _textures.clear();
}

Collector::Channel Collector::GetChannel(const Native& native, Handle collector, int type) {
    const int size = native.collectorGetChannelSize(collector, type);
    if (size < 0) throw std::runtime_error("a channel of negative size");
    // The module fills in pointers to its own text, which are turned into strings before
    // returning. Name i belongs to item i.
    std::vector<const char*> names(static_cast<std::size_t>(size));
    Channel channel{{}, std::vector<Handle>(names.size())};
    native.collectorGetChannel(collector, type, names.data(), channel.items.data());
    channel.names = Util::ToStringArray(names);
    return channel;
}

void Collector::collect(Object& owner, const World& world, std::function<int(Handle, Handle)> call,
                        Done done) {
    world.CheckAccess();
    // The work holds the native world and collector, so that they outlive it whatever becomes of their
    // owners.
    auto work = [native = native_, collector = _handle, worldHandle = world.handle(), call = std::move(call),
                 preset = _preset, nodes = keysOf(_nodes), meshes = keysOf(_meshes),
                 textures = keysOf(_textures), materials = keysOf(_materials)] {
        // A result of 0 means failure. The throw reaches the main thread through the future.
        if (!call(collector.get(), worldHandle.get()))
            throw std::runtime_error("the world generator could not collect the view; its log says why");
        Harvest harvest;
        harvest.start = Clock::now();
        // SCENE reads channels 0 to 3, and ENGINE reads channel 4 as well.
        const int channelCount = preset == Preset::ENGINE ? TERRAIN_CHANNEL + 1 : TERRAIN_CHANNEL;
        for (int type = 0; type < channelCount; ++type)
            harvest.channels[type] = GetChannel(*native, collector.get(), type);

        // Each kind is read only where its name is new.
        const auto readNew = [&](int type, const std::set<std::string>& held, double& time, auto read) {
            const Clock::time_point start = Clock::now();
            const Channel& channel = harvest.channels[type];
            for (std::size_t i = 0; i < channel.names.size(); ++i)
                if (!held.contains(channel.names[i])) read(channel.names[i], channel.items[i]);
            time = millisecondsSince(start);
        };
        readNew(NODE_CHANNEL, nodes, harvest.stats.nodesTime, [&](const std::string& name, Handle item) {
            const native::CollectorNode read = native->readNode(item);
            harvest.nodes[name] = {takeString(read.Mesh),
                                   takeString(read.Material),
                                   read.posX,
                                   read.posY,
                                   read.posZ,
                                   read.scaleX,
                                   read.scaleY,
                                   read.scaleZ,
                                   read.rotX,
                                   read.rotY,
                                   read.rotZ};
        });
        readNew(MESH_CHANNEL, meshes, harvest.stats.meshesTime, [&](const std::string& name, Handle item) {
            harvest.meshes[name] = Assets::GetMesh(*native, item);
        });
        readNew(TEXTURE_CHANNEL, textures, harvest.stats.texturesTime,
                [&](const std::string& name, Handle item) {
                    harvest.textures[name] = Assets::GetTexture(*native, item);
                });
        readNew(MATERIAL_CHANNEL, materials, harvest.stats.materialsTime,
                [&](const std::string& name, Handle item) {
                    // The texture goes along by name only, since it may be one already held, which
                    // the task cannot reach. apply() joins the two.
                    const Assets::MaterialDescription description = Assets::ReadMaterial(*native, item);
                    harvest.materials[name] = {Assets::GetMaterial(description), description.MapKd};
                });
        return harvest;
    };
    // The continuation uses this collector, so the collector must last as long as the owner does.
    tasks_.run(owner, std::move(work), [this, done = std::move(done)](std::future<Harvest>& result) {
        std::exception_ptr failure;
        try {
            // get() rethrows a failure of the task before apply() starts, so the maps then stay as
            // the last collect left them.
            Harvest harvest = result.get();
            apply(harvest);
        } catch (...) {
            failure = std::current_exception();
        }
        // Called outside the try block, so that an exception from done is not caught here and done
        // is not called a second time.
        done(failure);
    });
}

/// Files a harvest: held names stay as they are, new ones join, and missing ones go.
void Collector::apply(Harvest& harvest) {
    // This overwrites the whole record, so the two times measured on this thread are set after it.
    LastStats = harvest.stats;
    // Includes the harvest's wait for the main thread.
    LastStats.interopTime = millisecondsSince(harvest.start);

    const auto update = [&](auto& held, int type, auto& fresh) {
        const std::vector<std::string>& names = harvest.channels[type].names;
        const std::set<std::string> present(names.begin(), names.end());
        // With a and b held and a channel of b and c, a is erased, b keeps its asset, and c comes
        // from the harvest.
        std::erase_if(held, [&](const auto& entry) { return !present.contains(entry.first); });
        for (auto& [name, item] : fresh) held.try_emplace(name, std::move(item));
    };
    // Holds the names of this collect alone. A node that left and has come back counts as new
    // again.
    _newNodes.clear();
    for (const auto& [name, node] : harvest.nodes) _newNodes.insert(name);
    update(_nodes, NODE_CHANNEL, harvest.nodes);
    update(_meshes, MESH_CHANNEL, harvest.meshes);
    // Textures are filed before the materials below, because GetTexture searches the held ones. It
    // so finds both new textures and those kept from earlier collects.
    update(_textures, TEXTURE_CHANNEL, harvest.textures);

    std::map<std::string, Asset<Material>> materials;
    for (auto& [name, made] : harvest.materials) {
        auto& [material, textureName] = made;
        // A material whose texture name is empty or not held stays without a texture.
        if (const Asset<Texture> texture = GetTexture(textureName)) {
            // A texture made for one tile covers it once and must not repeat at its edges.
            texture->wrap = Texture::Wrap::Clamp;
            material->texture = texture;
        }
        materials.emplace(name, std::move(material));
    }
    update(_materials, MATERIAL_CHANNEL, materials);

    if (_preset == Preset::ENGINE) {
        const Channel& terrains = harvest.channels[TERRAIN_CHANNEL];
        std::map<std::string, Handle> handles;
        for (std::size_t i = 0; i < terrains.names.size(); ++i)
            handles.emplace(terrains.names[i], terrains.items[i]);
        // As with the other kinds, a terrain already held keeps the handle it was first filed
        // with.
        update(_terrainHandles, TERRAIN_CHANNEL, handles);
    }
    LastStats.totalTime = millisecondsSince(harvest.start);
}

}  // namespace vesk::Ombra
