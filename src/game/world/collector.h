#pragma once

#include <exception>
#include <functional>
#include <map>
#include <set>

#include "engine/core/tasks.h"
#include "game/world/assets.h"
#include "game/world/world.h"

namespace vesk::Ombra {

/// Milliseconds that the steps of the last collect took.
struct CollectorStats {
    int meshesAdded = 0, meshesRemoved = 0, texturesAdded = 0, texturesRemoved = 0;
    double interopTime = 0, nodesTime = 0, meshesTime = 0, texturesTime = 0, materialsTime = 0, totalTime = 0;
};

/// Asks the generator what a view of a world holds, and keeps engine assets for its items under their names,
/// so that each collect makes only what is new and lets go of what has gone. One collect at a time.
class Collector {
public:
    enum class Preset { SCENE = 1, ENGINE = 2 };
    static constexpr int NODE_CHANNEL = 0, MESH_CHANNEL = 1, MATERIAL_CHANNEL = 2, TEXTURE_CHANNEL = 3,
                         TERRAIN_CHANNEL = 4;

    /// Where a mesh stands, in the generator's axes.
    struct CollectorNode {
        std::string Mesh, Material;
        double posX = 0, posY = 0, posZ = 0;
        double scaleX = 1, scaleY = 1, scaleZ = 1;
        double rotX = 0, rotY = 0, rotZ = 0;  ///< degrees
    };
    /// Called on the main thread with the failure, or with none.
    using Done = std::function<void(std::exception_ptr failure)>;

    Collector(Game& game, Preset preset);

    // The native work runs on the task pool; `done` follows on the main thread while `owner` lives.
    void CollectFirstPerson(Object& owner, const World& world, FirstPersonView view, Done done);
    void CollectZone(Object& owner, const World& world, ZoneView view, Done done);

    const std::set<std::string>& GetNewNodes() const { return _newNodes; }
    bool HasNode(const std::string& key) const { return _nodes.contains(key); }
    const CollectorNode& GetNode(const std::string& key) const { return _nodes.at(key); }
    Asset<Mesh> GetMesh(const std::string& key) const { return find(_meshes, key); }
    Asset<Material> GetMaterial(const std::string& key) const { return find(_materials, key); }
    Asset<Texture> GetTexture(const std::string& key) const { return find(_textures, key); }
    Handle GetTerrainHandle(const std::string& key) const;
    const std::map<std::string, CollectorNode>& nodes() const { return _nodes; }
    const Native& native() const { return *native_; }

    /// Forgets every item but the terrains, and destroys none.
    void Reset();

    CollectorStats LastStats;

private:
    struct Channel {
        std::vector<std::string> names;
        std::vector<Handle> items;
    };
    struct Harvest;

    template <class T>
    static Asset<T> find(const std::map<std::string, Asset<T>>& items, const std::string& key) {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : found->second;
    }
    static Channel GetChannel(const Native& native, Handle collector, int type);

    void collect(Object& owner, const World& world, std::function<int(Handle, Handle)> call, Done done);
    void apply(Harvest& harvest);

    std::shared_ptr<const Native> native_;
    Tasks& tasks_;
    std::shared_ptr<void> _handle;
    std::set<std::string> _newNodes;
    std::map<std::string, CollectorNode> _nodes;
    std::map<std::string, Asset<Mesh>> _meshes;
    std::map<std::string, Asset<Material>> _materials;
    std::map<std::string, Asset<Texture>> _textures;
    std::map<std::string, Handle> _terrainHandles;
    Preset _preset;
};

}  // namespace vesk::Ombra
