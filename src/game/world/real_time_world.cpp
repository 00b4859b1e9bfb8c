#include "game/world/real_time_world.h"

#include <chrono>

#include "engine/scene/game.h"

namespace vesk::Ombra {
namespace {

constexpr float stride = 10;  // metres between collects
constexpr double eyeResolution = 700, maxDistance = 10000;

}  // namespace

void RealTimeWorld::onStart() {
    _objectPool.clear();
    _objectsUsed.clear();
    _world = configLocation.empty() ? World::CreateDemo(Native::of(game()), "")
                                    : World(Native::of(game()), configLocation);
    _collector.emplace(game(), Collector::Preset::SCENE);
    _view.eyeResolution = eyeResolution;
    _view.maxDistance = maxDistance;
}

void RealTimeWorld::UpdatePosition(Vec3 position) {
    _position = position;
    _view.X = position.x;
    _view.Y = position.z;
    _view.Z = position.y;
}

void RealTimeWorld::onUpdate() {
    if (!tracking || _collecting || !_collector) return;
    const Vec3 p = tracking->position();
    if (length(p - _position) <= stride) return;
    UpdatePosition(p);
    _collecting = true;
    _collector->CollectFirstPerson(*this, *_world, _view, [this](std::exception_ptr failure) {
        // A failed collect says why, and the next may still come.
        _collecting = false;
        guard([&] {
            if (failure) std::rethrow_exception(failure);
            update();
        });
    });
}

void RealTimeWorld::update() {
    const auto start = std::chrono::steady_clock::now();
    _stats.removed = _stats.added = 0;
    for (auto used = _objectsUsed.size(); used-- > 0;) {
        const Ref<Node> object = _objectsUsed[used];
        if (object && _collector->HasNode(object->name())) continue;
        _objectsUsed.erase(_objectsUsed.begin() + static_cast<std::ptrdiff_t>(used));
        if (!object) continue;
        object->setActive(false);
        // Let its mesh go with the item, rather than keep it while the object waits.
        object->get<MeshRenderer>()->mesh = nullptr;
        _objectPool.push_back(object);
    }
    for (const std::string& name : _collector->GetNewNodes()) {
        ++_stats.added;
        const Collector::CollectorNode& item = _collector->GetNode(name);
        const Asset<Mesh> mesh = _collector->GetMesh(item.Mesh);
        if (!mesh) continue;
        Node& object = takeObject(name);
        object.setLocalPosition({item.posX, item.posZ, item.posY});
        object.setLocalScale({item.scaleX, item.scaleZ, item.scaleY});
        object.setLocalEulerAngles({item.rotX, item.rotZ, item.rotY});
        MeshRenderer& renderer = *object.get<MeshRenderer>();
        renderer.mesh = mesh;
        if (const Asset<Material> material = _collector->GetMaterial(item.Material))
            renderer.materials = {material};
        else
            renderer.materials = {std::make_shared<Material>()};
        _objectsUsed.push_back(object);
    }
    _stats.updateTime =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    _stats.collectorStats = _collector->LastStats;
}

Node& RealTimeWorld::takeObject(const std::string& name) {
    while (!_objectPool.empty()) {
        const Ref<Node> object = _objectPool.front();
        _objectPool.pop_front();
        if (!object) continue;
        object->setActive(true);
        object->setName(name);
        return *object;
    }
    Node& object = scene().create(name, node());
    object.add<MeshRenderer>();
    return object;
}

}  // namespace vesk::Ombra
