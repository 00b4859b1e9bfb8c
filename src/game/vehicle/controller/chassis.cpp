#include "game/vehicle/controller/chassis.h"

#include "engine/core/enum_names.h"
#include "engine/physics/joints.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_Chassis::onStart() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    // A copy of a car brings its jointed bodywork along.
    if (jointBody || settings.dontUseChassisJoint || !settings.chassisJoint) return;
    const std::string_view kind = node().root().tag() == "Opponent" ? "AI" : enumName(settings.urovenSl);
    rideOnJoint(*settings.chassisJoint, resources().get<PhysicMaterial>(fmt::format("Car_Body_{}", kind)));
}

void KVT_Chassis::onEnable() {
    if (jointBody) start(ReEnable());
}

/// The car's own colliders, which stay on its body when the bodywork that held them sways.
Node& KVT_Chassis::gatherColliders() {
    Node& gathered = scene().create("Colliders", car_->node());
    for (const auto& collider : car_->node().getAllInChildren<Collider>())
        if (!collider->isTrigger && collider->attachedBody() == car_->rigid)
            collider->node().setParent(gathered);
    return gathered;
}

void KVT_Chassis::rideOnJoint(const Template& joint, const Asset<PhysicMaterial>& material) {
    Node& car = car_->node();
    Node& colliders = gatherColliders();
    Node& body = scene().instantiate(joint, {car, car.position(), car.rotation()});
    body.get<Joint>()->connectedBody = car_->rigid;
    Node& copies = scene().instantiate(colliders, {body, colliders.position(), colliders.rotation()});
    copies.setName("Colliders");
    copies.visit([&](Node& each) { each.layer = body.layer; });
    // The car's own colliders meet the world, so that a bodywork that slides off what it meets must be theirs
    // too.
    for (Node* each : {&colliders, &copies})
        for (const auto& collider : each->getAllInChildren<Collider>()) collider->material = material;
    node().setParent(body);
    jointBody = body.get<RigidBody>();
    // It is part of the car's weight, not more of it.
    car_->rigid->mass -= jointBody->mass;
}

/// Back from being switched off, the bodywork is drawn where it is rather than on the way from where it was.
Sequence KVT_Chassis::ReEnable() {
    jointBody->interpolate = false;
    co_await nextPhysicsStep();
    if (jointBody) jointBody->interpolate = true;
}

void KVT_Chassis::onPhysicsStep() {
    if (jointBody || !game().shared<KVT_Settings>().dontUseChassisJoint) return;
    const Vec3 spin = car_->rigid->localAngularVelocity();
    const auto ease = [&](float& lean, float target) {
        lean = std::clamp(lerp(lean, target, 5 * dt()), -5.f, 5.f);
    };
    ease(verticalLean_, spin.x * car_->chassisVerticalLean);
    ease(horizontalLean_, spin.z * car_->chassisHorizontalLean);
    if (isFinite(Vec3{verticalLean_, 0, horizontalLean_}))
        node().setLocalEulerAngles({verticalLean_, 0, horizontalLean_});
}

}  // namespace vesk
