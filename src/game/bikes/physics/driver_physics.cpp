/*
 * Swaps a rider's visible figure for its ragdoll and back. OnAwake gathers the renderers, nodes,
 * colliders and bodies into lists that SetActive later works through, so it has to run first, and
 * parts added afterwards are not switched. Both directions copy the rider's pose onto the ragdoll,
 * but only switching on gives the bodies their launch velocities.
 */
#include "game/bikes/physics/driver_physics.h"

#include "game/bikes/physics/driver.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk::Korvane {
namespace {

std::vector<Ref<Node>> nodesBelow(Node& top) {
    std::vector<Ref<Node>> all;
    top.visit([&](Node& each) { all.emplace_back(&each); });
    return all;
}

}  // namespace

void DriverPhysics::OnAwake() {
    Node& ragdoll = driverPhysics ? driverPhysics->node() : node();
    ragdollRender = ragdoll.getAllInChildren<Renderer>();
    driverRender = driver->node().getAllInChildren<Renderer>();
    driverTransforms = nodesBelow(driver->node());
    ragdollTransforms = nodesBelow(ragdoll);
    colliders = node().getAllInChildren<Collider>();
    bodyes = node().getAllInChildren<RigidBody>();
}

void DriverPhysics::SetActive(bool value) {
    thrown_ = value;
    for (const Ref<Renderer>& each : ragdollRender) each->setEnabled(value);
    for (const Ref<Renderer>& each : driverRender) each->setEnabled(!value);
    for (const Ref<Collider>& each : colliders) each->setEnabled(value);
    for (const Ref<RigidBody>& each : bodyes) each->isKinematic = !value;
    copyPose();
    // Comes last: by now the bodies are no longer kinematic and the ragdoll stands in the rider's
    // pose, from which launch takes the hips' position.
    if (value) launch();
}

void DriverPhysics::copyPose() {
    Node& ragdoll = driverPhysics ? driverPhysics->node() : node();
    ragdoll.setLocalPosition(driver->node().localPosition());
    ragdoll.setLocalRotation(driver->node().localRotation());
    // Nodes are paired by index alone, and surplus nodes of the longer list are left as they are.
    for (std::size_t i = 0; i < ragdollTransforms.size() && i < driverTransforms.size(); ++i) {
        ragdollTransforms[i]->setLocalPosition(driverTransforms[i]->localPosition());
        ragdollTransforms[i]->setLocalRotation(driverTransforms[i]->localRotation());
    }
}

void DriverPhysics::launch() {
    const Ref<VehicleUserController> controller = driver->vehicleController;
    if (!controller || !controller->vehicle) return;
    const Vehicle& vehicle = *controller->vehicle;
    const RigidBody& chassis = *vehicle.body;
    const Vec3 from = vehicle.centerOfMass ? vehicle.centerOfMass->position() : chassis.worldCenterOfMass();
    const Vec3 away = rootBody->node().position() - from;
    // Hips right at the centre of mass give no direction to normalize. The zero vector then makes
    // the cross product zero, leaving the chassis's plain velocity.
    const Vec3 along = length(away) < 0.00001f ? Vec3{} : normalized(away);
    // Each limb takes the vehicle's motion, the root a share of its spin besides.
    for (const Ref<RigidBody>& each : bodyes) each->setVelocity(chassis.velocity());
    // Has to follow the loop, which would overwrite it if the root is among the bodies.
    rootBody->setVelocity(chassis.velocity() + cross(chassis.angularVelocity(), along));
}

}  // namespace vesk::Korvane
