/*
 * Runs a trailer's wheels and its coupling to a car. Each physics step passes the car's gas to the
 * wheels and resists roll across pairs of them, and each frame moves the wheel models to their
 * colliders. AttachTrailer sets the car, on which both of those forces depend, and DetachTrailer
 * clears it.
 */
#include "game/vehicle/rope/trailer.h"

#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/anti_roll.h"

namespace vesk {

void KVT_TruckTrailer::onStart() {
    rigid_ = node().get<RigidBody>();
    rigid_->centerOfMass = node().directionToLocal(COM->position() - node().position());
    // Sides go by the sign of the local x, with 0 counting as right. The order found matters too,
    // as onPhysicsStep pairs the lists by index.
    for (const auto& wheel : node().getAllInChildren<WheelCollider>())
        (wheel->node().localPosition().x < 0 ? leftWheels_ : rightWheels_).push_back(wheel);
}

void KVT_TruckTrailer::onPhysicsStep() {
    // The gas value serves as the torque unscaled; without a car it is 0, which also clears the
    // last value.
    for (const TrailerWheel& wheel : trailerWheels)
        wheel.wheelCollider->motorTorque = carController ? carController->effectiveGas() : 0;
    // Where one side has more wheels, the extra ones get no roll resistance.
    for (std::size_t i = 0; carController && i < std::min(leftWheels_.size(), rightWheels_.size()); ++i)
        resistRoll(*rigid_, *leftWheels_[i], *rightWheels_[i], antiRoll);
}

void KVT_TruckTrailer::onUpdate() {
    for (const auto& [collider, model] : trailerWheels) {
        if (!model) {
            log().error("{0} wheel of the {0} is missing wheel model. This wheel is disabled", node().name());
            // One missing model switches the whole component off and leaves the remaining wheels
            // unplaced this frame.
            return setEnabled(false);
        }
        model->setPose(collider->hubPosition(), collider->hubRotation());
    }
}

void KVT_TruckTrailer::hitch(Ref<RigidBody> body, const JointRestrictions& motions) {
    const auto joint = node().getInParents<ConfigurableJoint>();
    // Without a joint here or above, nothing is tied, but AttachTrailer still records the car and
    // the trailer with each other.
    if (!joint) return;
    joint->connectedBody = body;
    joint->xMotion = motions.motionX;
    joint->yMotion = motions.motionY;
    joint->zMotion = motions.motionZ;
    joint->angularXMotion = motions.angularMotionX;
    joint->angularYMotion = motions.angularMotionY;
    joint->angularZMotion = motions.angularMotionZ;
}

void KVT_TruckTrailer::AttachTrailer(Ref<KVT_CarControllerV3> car) {
    carController = car;
    // Replaces the trailer's own setting with the car's.
    antiRoll = car->antiRollRearHorizontal;
    hitch(car->rigid, jointRestrictions);
    car->attachedTrailer = *this;
}

void KVT_TruckTrailer::DetachTrailer() {
    constexpr auto free = ConfigurableJoint::Motion::Free;
    carController = {};
    // Clearing the body alone would leave the last coupling's limits on the joint, so its six
    // motions are freed too.
    hitch({}, {free, free, free, free, free, free});
    if (const auto camera = scene().find<KVT_Camera>()) camera->AutoFocusVOID();
}

void KVT_TrailerAttachPoint::onTriggerEnter(Collider& other) {
    const auto car = other.node().getInParents<KVT_CarControllerV3>();
    const auto trailer = node().getInParents<KVT_TruckTrailer>();
    // The other collider must carry an attach point itself, so a car's bodywork doesn't couple. On
    // the car's own point no trailer is found above, which leaves the work to the trailer's side.
    if (car && trailer && other.node().get<KVT_TrailerAttachPoint>()) trailer->AttachTrailer(car);
}

}  // namespace vesk
