/*
 * Gathers the scene's still colliders into one source in world space, bakes it as a task and
 * steers agents over the result. `NavSurface::onStart` fills the source before the task begins,
 * and the task's second callback stores the mesh. Until then `NavSurface::path` gives no corners,
 * and a `NavAgent` heads straight for its destination.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/tasks.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"
#include "engine/scene/course.h"
#include "engine/scene/game.h"

namespace vesk {
namespace {

constexpr float replanSeconds = 0.2f;
constexpr float cornerReached = 3;  // m

/// Every solid counts as the box around it.
void addBox(std::vector<Vec3>& triangles, const Node& node, const Shape& shape) {
    for (int along = 0; along < 3; ++along)
        for (const float side : {-1.f, 1.f})
            for (const Vec2& across : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}) {
                // Multiplying by `side` mirrors the opposite face, so that both wind outwards. The
                // bake tells walkable ground by the way a triangle faces, and a top face wound
                // inwards would not count as ground.
                Vec3 corner;
                corner[along] = side;
                corner[(along + 1) % 3] = across.x * side;
                corner[(along + 2) % 3] = across.y;
                triangles.push_back(
                    node.toWorld(shape.center + shape.rotation * (corner * shape.size * 0.5f)));
            }
}

void addCollider(NavSource& source, const Collider& collider) {
    const Geometry geometry = collider.geometry();
    const Node& node = collider.node();
    if (geometry.terrain) {
        source.terrain = geometry.terrain;
        source.terrainOrigin = node.position();
    } else if (geometry.list) {
        for (const Shape& shape : geometry.list->shapes) addBox(source.triangles, node, shape);
    } else if (geometry.mesh) {
        for (const auto& part : geometry.mesh->parts)
            for (const auto index : part)
                source.triangles.push_back(node.toWorld(geometry.mesh->vertices[index].position));
    } else if (geometry.shape) {
        addBox(source.triangles, node, *geometry.shape);
    }
}

}  // namespace

void NavSurface::onStart() {
    NavSource source{.cell = cell, .clearance = clearance, .steepest = steepest, .reach = reach};
    Bounds area;
    if (const auto course = scene().find<Course>()) {
        source.route = course->route;
        for (const Route::Point& point : course->route->points) area.include(point.position);
    } else {
        area.include(node().position());
    }
    // The area grows by `reach` upwards and downwards too.
    source.min = area.min - reach;
    source.max = area.max + reach;
    for (const auto& collider : scene().findAll<Collider>())
        if (collider->live() && !collider->isTrigger && !collider->attachedBody() &&
            layers.has(collider->node().layer))
            addCollider(source, *collider);

    // The source is moved into the task, so the bake itself reads nothing from the component or
    // its nodes.
    game().tasks().run(
        *this, [source = std::move(source)] { return std::make_shared<const NavMesh>(source); },
        [this](auto& bake) {
            mesh_ = bake.get();
            baked = true;
        });
}

std::vector<Vec3> NavSurface::path(Vec3 from, Vec3 to) const {
    return mesh_ ? mesh_->path(from, to) : std::vector<Vec3>();
}

Vec3 NavAgent::desiredDirection() {
    const Vec3 here = node().position();
    // `plannedAt_` starts at -1, so the first call plans at once, even at time 0.
    if (clock().time - plannedAt_ >= replanSeconds) {
        plannedAt_ = clock().time;
        const auto surface = scene().find<NavSurface>();
        corners_ = surface ? surface->path(here, destination) : std::vector<Vec3>();
    }
    // The last corner is where the destination was, which may have moved since.
    while (corners_.size() > 1 && length(flat(corners_.front() - here)) < cornerReached)
        corners_.erase(corners_.begin());
    // With one corner left, or none, the agent steers by the live destination. Given corners A and
    // B, coming within 3 m of A drops it, and B, being the last, is not steered by.
    return normalized(flat((corners_.size() > 1 ? corners_.front() : destination) - here));
}

}  // namespace vesk
