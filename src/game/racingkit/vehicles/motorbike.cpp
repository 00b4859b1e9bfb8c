/*
 * Turns the shared vehicle drive into a motorbike with one steered and one driven wheel. Its
 * physics step runs the base drive, works out a lean for the chassis and cancels the body's own
 * roll; the frame update then shows that lean. Once replayLean has been called, the lean comes
 * from outside and both of those extra steps are skipped.
 */
#include "game/racingkit/vehicles/motorbike.h"

namespace vesk::NOVK {

Motorbike_Controller::Motorbike_Controller() {
    engineTorque = brakeTorque = 1000;
    boost = 2000;
    brakeForce = 8000;
    downforce = 100;
    steerHelper = 0.5f;
}

void Motorbike_Controller::onStart() {
    setUp({{frontWheelCollider, frontWheelTransform, true, false},
           {rearWheelCollider, rearWheelTransform, false, true}},
          {.wheelMass = 150,
           .spring = 60000,
           .damper = 4500,
           .reverseSpeed = 10,
           .halfLockAt = 3,
           .helperShare = 1,
           .gearWheel = 1});
    // Has to follow setUp, which fetches the rigid body.
    rigid_->maxAngularVelocity = 2;
}

void Motorbike_Controller::onUpdate() {
    // The wheels are posed upright, and then lean with the chassis that holds them.
    if (chassis) chassis->setLocalRotation({});
    KitVehicle::onUpdate();
    if (handlebars) handlebars->setLocalEulerAngles({0, frontWheelCollider->steerAngle, 0});
    if (chassis) chassis->setLocalEulerAngles({0, 0, lean});
}

void Motorbike_Controller::onPhysicsStep() {
    KitVehicle::onPhysicsStep();
    if (replayed_) return;
    LeanChassis();
    stayUpright();
}

void Motorbike_Controller::replayLean(float angle) {
    replayed_ = true;
    lean = angle;
}

void Motorbike_Controller::LeanChassis() {
    // Turning at 0.5 rad/s asks for 60 * 0.5 = 30 degrees, negative when rolling forward. In a
    // step of 0.02 s the lean covers 2.5 * 0.02 = 5% of the way there, so 1.5 degrees from
    // upright.
    const float wanted =
        leanAmount * rigid_->localAngularVelocity().y * (rigid_->localVelocity().z > 0 ? -1 : 1);
    lean = std::clamp(lerp(lean, wanted, leanDamping * dt()), -maxLeanAngle, maxLeanAngle);
}

void Motorbike_Controller::stayUpright() {
    // By its spin and not its pose, which would break the smooth drawing between steps.
    const float roll = radians(deltaAngle(0, toEuler(rigid_->rotation()).z));
    const Vec3 ahead = normalized(flat(node().forward())), spin = rigid_->angularVelocity();
    // Drops the spin about the forward axis and puts a correction in its place, which takes out
    // half the roll in a step. With steps of 0.02 s, a roll of 0.01 rad gives 0.25 rad/s, while
    // 0.1 rad would give 2.5 and is held to 1.
    rigid_->setAngularVelocity(projectOnPlane(spin, ahead) -
                               ahead * std::clamp(roll / (2 * dt()), -1.f, 1.f));
}

}  // namespace vesk::NOVK
