/*
 * Handles a rider's crash and a vehicle that has tipped over. A blow disarms the `CrashChecker`,
 * takes control away and wakes the ragdoll; after a wait its `Resset` holds on until the vehicle
 * is upright, gives control back and arms the checker again later. `VehicleResset` runs its own
 * loop beside this and, by putting a lying vehicle back on its wheels, lets that wait end.
 */
#include "game/bikes/physics/crash.h"

#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"
#include "game/bikes/physics/driver.h"
#include "game/bikes/physics/driver_physics.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk::Korvane {
namespace {

constexpr float lying = 0.2f;     // of the up axis on the world's, below which it lies on its side or roof
constexpr float standing = 0.5f;  // above which a pose is worth remembering
constexpr float checkSeconds = 3, settleSeconds = 2, rearmSeconds = 3, crashSeconds = 3;

float uprightOf(const Node& node) { return dot(node.up(), axis::up); }

}  // namespace

void CrashChecker::onCreate() {
    checker = node().get<Collider>();
    Node& root = vehicleRoot(node());
    isActive = true;
    renders = root.getAllInChildren<Renderer>();
    driver = root.getInChildren<Driver>();
    vehicle = root.getInChildren<Vehicle>();
    driverPhysics = root.getInChildren<DriverPhysics>();
    ignoreOwnVehicle();
}

void CrashChecker::ignoreOwnVehicle() {
    // Only the world can set it off.
    if (!checker) return;
    Physics& physics = game().shared<Physics>();
    for (const Ref<Collider>& other : vehicleRoot(node()).getAllInChildren<Collider>())
        if (other.get() != checker.get()) physics.ignoreCollision(*checker, *other);
}

void CrashChecker::onCollisionEnter(const Collision& collision) {
    if (!isActive || collision.collider.isTrigger) return;
    // Cleared before anything else, so that further contacts of the same crash do nothing.
    isActive = false;
    if (!driver || !driver->vehicleController) return setEnabled(false);
    driver->vehicleController->vehicle->ForceStopControl();
    driver->vehicleController->setEnabled(false);
    // A wait left from an earlier crash would otherwise end this one too soon.
    if (waiting_) waiting_->stop();
    waiting_ = start(WaitAndResset());
    hold(true);
    driver->ActivatePhysics();
}

void CrashChecker::hold(bool still) {
    // While the rider is thrown, the checker takes no part in collisions and its body is not moved
    // by forces. The ignored pairs are set again once the collider is back.
    checker->setEnabled(!still);
    if (const auto body = node().get<RigidBody>()) body->isKinematic = still;
    if (!still) ignoreOwnVehicle();
}

Sequence CrashChecker::WaitAndResset() {
    co_await seconds(crashSeconds);
    if (isActive) co_return;
    Sequence recovery = Resset();
    co_await recovery;
}

Sequence CrashChecker::Resset() {
    // `VehicleResset` calls this on every checker it found in the scene; one that is still armed
    // has no crash to recover from.
    if (isActive) co_return;
    while (uprightOf(vehicle->node()) < lying) co_await nextFrame();
    // Two recoveries can run for one crash, one from the checker's own wait and one from
    // `VehicleResset`. Stopping the earlier countdown makes the three seconds run from the latest
    // recovery.
    if (arming_) arming_->stop();
    arming_ = start(WaitAndActivate());
    restore();
}

void CrashChecker::restore() {
    VehicleUserController& controller = *driver->vehicleController;
    controller.vehicle->ForceStopControl();
    controller.setEnabled(true);
    hold(false);
    driverPhysics->SetActive(false);
}

Sequence CrashChecker::WaitAndActivate() {
    // Blows in the meantime count for nothing.
    co_await seconds(rearmSeconds);
    isActive = true;
}

void CrashChecker::MakeTransparent(bool value) {
    for (const Ref<Renderer>& each : renders)
        for (std::size_t slot = 0; slot < each->materials.size(); ++slot)
            each->material(slot)->color.a = value ? 1.f : 0.f;
}

void VehicleResset::onCreate() {
    crashCheckers = scene().findAll<CrashChecker>();
    // Until a check has found it upright, the pose it started in.
    checkPosition = node().position();
    checkRotation = node().rotation();
}

float VehicleResset::upright() const { return uprightOf(node()); }

// An upright value of 0.2 is a tilt of about 78 degrees and 0.5 one of 60. In between, the pose is
// neither remembered nor corrected, so the vehicle is not put back into a pose from which it might
// topple.
Sequence VehicleResset::StartCheck() {
    for (;;) {
        co_await seconds(checkSeconds);
        if (upright() < lying) {
            Sequence check = Check();
            co_await check;
        } else if (upright() > standing) {
            checkPosition = node().position();
            checkRotation = node().rotation();
        }
    }
}

Sequence VehicleResset::Check() {
    co_await seconds(settleSeconds);
    // Asked again after the two seconds, as the vehicle may have righted itself.
    if (upright() < lying) Resset();
}

void VehicleResset::Resset() {
    TriggerColliders(false);
    // Set two units above the remembered spot, with the colliders off during the jump. The
    // checkers come after it, because their `Resset` waits for an upright vehicle.
    node().setPose(checkPosition + 2.f * axis::up, checkRotation);
    for (const Ref<CrashChecker>& each : crashCheckers)
        if (each) each->start(each->Resset());
    TriggerColliders(true);
}

void VehicleResset::TriggerColliders(bool isOn) {
    // The ragdoll's stay as it has them, or a rider on board would collide with the world.
    const Ref<DriverPhysics> ragdoll = node().getInChildren<DriverPhysics>();
    for (const Ref<Collider>& each : node().getAllInChildren<Collider>())
        if (!ragdoll || !each->node().isWithin(ragdoll->node())) each->setEnabled(isOn);
}

}  // namespace vesk::Korvane
