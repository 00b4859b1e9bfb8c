/*
 * Moves the vertices of each renderer's own mesh when a collision is reported, and eases them back
 * to the meshes noted at creation when a repair is asked for. `DeformMesh` clears `repaired`, and
 * `onUpdate` works only while that is clear and `repairNow` is set. Two smaller components set a
 * label and a starting velocity.
 */
#include "game/vehicle/body/dents.h"

#include "engine/scene/game.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"

namespace vesk {

void Dents::onCreate() {
    for (const auto& renderer : deformableMeshFilters) originalMeshData_.push_back(renderer->mesh);
}

void Dents::DeformMesh(const Collision& collision, Vec3 blow) {
    repaired = false;
    for (std::size_t i = 0; i < originalMeshData_.size(); ++i) {
        MeshRenderer& renderer = *deformableMeshFilters[i];
        // With a multiplier of 1, a blow of 10 m/s pushes by 0.2 at the contact itself.
        const Vec3 push = renderer.node().directionToLocal(blow) * (damageMultiplier / 50);
        for (const ContactPoint& contact : collision.contacts)
            dent(renderer.ownMesh(), *originalMeshData_[i], renderer.node().toLocal(contact.point), push);
        renderer.ownMesh().recomputeNormals();
    }
}

void Dents::dent(Mesh& mesh, const Mesh& original, Vec3 point, Vec3 push) const {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3& at = mesh.vertices[i].position;
        // Falls evenly from 1 at the contact to 0 at the radius: with a radius of 0.5, a vertex
        // 0.25 away takes half the push.
        const float nearness = 1 - distance(point, at) / damageRadius;
        if (nearness <= 0) continue;
        // By place and not by chance, so that corners which coincide stay together.
        const Vec3 crumple = normalized({std::sin(1000 * at.y), std::sin(1000 * at.z), std::sin(100 * at.x)});
        at += rot * (push * nearness + crumple * (randomizeVertices / 500));
        const Vec3 home = original.vertices[i].position;
        // The limit is measured from the original place, so repeated crashes cannot add up beyond
        // it.
        if (maximumDamage > 0) at = home + clampLength(at - home, maximumDamage);
    }
}

void Dents::onUpdate() {
    if (repaired || !repairNow) return;
    repaired = true;
    for (std::size_t i = 0; i < originalMeshData_.size(); ++i) {
        Mesh& mesh = deformableMeshFilters[i]->ownMesh();
        for (std::size_t j = 0; j < mesh.vertices.size(); ++j) {
            const Vec3 home = originalMeshData_[i]->vertices[j].position;
            Vec3& at = mesh.vertices[j].position;
            // Each frame covers a share of the remaining gap, 4% at a `dt` of 0.02, so the
            // approach slows down and a threshold has to end it.
            at = lerp(at, home, 2 * dt());
            // One vertex that is still too far out clears the flag for the whole car and keeps the
            // repair running.
            repaired &= distance(at, home) < minimumVertDistanceForDamagedMesh;
        }
        mesh.recomputeNormals();
    }
    repairNow = !repaired;
}

void damage::onStart() {
    node().get<Label>()->setText(fmt::format("{}%", std::min(prefs().getInt(pref::damagePercent), 100)));
}

void Thrown::onStart() {
    RigidBody& body = *node().get<RigidBody>();
    body.setVelocity(node().directionToWorld(velocity));
    body.setAngularVelocity(node().directionToWorld(spin));
}

}  // namespace vesk
