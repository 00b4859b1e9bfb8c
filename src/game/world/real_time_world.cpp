#include "game/world/real_time_world.h"

#include <chrono>

#include "engine/physics/collider.h"
#include "engine/scene/game.h"

namespace vesk::Ombra {
namespace {

constexpr float stride = 10;  // metres between collects
constexpr double eyeResolution = 700, maxDistance = 10000;
constexpr int objectsPerFrame = 150;  // nodes shown in a frame, which costs about 3 ms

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
    if (_showing) return showSome();
    if (!tracking || _collecting || !_collector) return;
    const Vec3 p = tracking->position();
    if (length(p - _position) <= stride) return;
    UpdatePosition(p);
    _collecting = true;
    _collector->CollectFirstPerson(*this, *_world, _view, [this](std::exception_ptr failure) {
        guard([&] {
            if (failure) {
                // A failed collect says why, and the next may still come.
                _collecting = false;
                std::rethrow_exception(failure);
            }
            update();
        });
    });
}

void RealTimeWorld::update() {
    const auto start = std::chrono::steady_clock::now();
    _stats.removed = _stats.added = 0;
    _stats.updateTime = 0;
    // Visited from the last, as the pool hands out the first it took.
    std::vector<Ref<Node>> kept;
    kept.reserve(_objectsUsed.size());
    for (auto used = _objectsUsed.rbegin(); used != _objectsUsed.rend(); ++used) {
        const Ref<Node>& object = *used;
        if (object && _collector->HasNode(object->name())) {
            kept.push_back(object);
            continue;
        }
        if (!object) continue;
        object->setActive(false);
        // Let its mesh go with the item, rather than keep it while the object waits.
        object->get<MeshRenderer>()->mesh = nullptr;
        if (const Ref<MeshCollider> collider = object->get<MeshCollider>()) collider->mesh = nullptr;
        _objectPool.push_back(object);
    }
    _objectsUsed.assign(kept.rbegin(), kept.rend());
    _showing.emplace(_collector->GetNewNodes().begin(), _collector->GetNewNodes().end());
    _stats.updateTime +=
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    showSome();
}

// A collect may bring thousands of nodes at once: they are shown a share a frame, and the next collect waits
// until all are.
void RealTimeWorld::showSome() {
    const auto start = std::chrono::steady_clock::now();
    for (int shown = 0; shown < objectsPerFrame && _showing->next != _showing->names.end(); ++shown)
        show(*_showing->next++);
    if (_showing->next == _showing->names.end()) {
        _showing.reset();
        if (solidWithin > 0)
            for (const Ref<Node>& object : _objectsUsed) solidify(*object);
    }
    _stats.updateTime +=
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (_showing) return;
    _stats.collectorStats = _collector->LastStats;
    _collecting = false;
    if (!std::exchange(_grounded, true)) onGround(node());
}

void RealTimeWorld::show(const std::string& name) {
    ++_stats.added;
    const Collector::CollectorNode& item = _collector->GetNode(name);
    const Asset<Mesh> mesh = _collector->GetMesh(item.Mesh);
    if (!mesh) return;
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

// What stands near enough gets its mesh as a collider, and what has fallen behind lets go of it, so that
// the physics holds only the ground about the tracked object.
void RealTimeWorld::solidify(Node& object) const {
    MeshRenderer& renderer = *object.get<MeshRenderer>();
    const Bounds& bounds = renderer.mesh->keptBounds();
    const Vec3 scale = object.scale();
    const Vec3 low = object.position() + glm::min(bounds.min * scale, bounds.max * scale);
    const Vec3 high = object.position() + glm::max(bounds.min * scale, bounds.max * scale);
    const Vec3 p = tracking ? tracking->position() : _position;
    const Vec2 nearest = glm::clamp(Vec2(p.x, p.z), Vec2(low.x, low.z), Vec2(high.x, high.z));
    const bool near = glm::distance(nearest, Vec2(p.x, p.z)) <= solidWithin;
    Ref<MeshCollider> collider = object.get<MeshCollider>();
    if (!near) {
        if (collider) collider->setEnabled(false);
        return;
    }
    if (!collider) collider = object.add<MeshCollider>();
    collider->mesh = renderer.mesh;
    collider->setEnabled(true);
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
