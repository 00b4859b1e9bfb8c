#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vesk::Korvane {

class CrashChecker;
class Driver;

/// The rider's ragdoll twin: hidden and carried while the rider rides, thrown with the vehicle's motion in a
/// crash. Node i below it copies node i below the rider, so the two are built from one figure.
class DriverPhysics final : public Component {
public:
    Ref<Driver> driver;
    Ref<DriverPhysics> driverPhysics;
    Ref<RigidBody> rootBody;  ///< the hips'
    std::vector<Ref<Renderer>> ragdollRender, driverRender;
    std::vector<Ref<Node>> driverTransforms, ragdollTransforms;
    Ref<CrashChecker> crashChecker;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodyes;

    void OnAwake();
    void SetActive(bool value);
    bool thrown() const { return thrown_; }

    COMPONENT(DriverPhysics, FIELDS(driver, driverPhysics, rootBody), OPERATIONS(SetActive))

private:
    void copyPose();
    void launch();

    bool thrown_ = false;
};

}  // namespace vesk::Korvane
