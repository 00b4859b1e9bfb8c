#include "game/vehicle/controller/chassis.h"

#include "engine/core/enum_names.h"
#include "engine/physics/joints.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_Chassis::onStart() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    // A copy of a car brings its gathered colliders and its jointed bodywork along.
    if (car_->node().find("Colliders")) return;
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    const std::string_view kind = node().root().tag() == "Opponent" ? "AI" : enumName(settings.urovenSl);
    Node& colliders = gatherColliders(resources().get<PhysicMaterial>(fmt::format("Car_Body_{}", kind)));
    if (!settings.dontUseChassisJoint && settings.chassisJoint)
        rideOnJoint(*settings.chassisJoint, colliders);
}

void KVT_Chassis::onEnable() {
    if (jointBody) start(ReEnable());
}

/// The car's own colliders, with which it meets the world, stay on its body when its bodywork leans; and an
/// easy car's slide off what they meet.
Node& KVT_Chassis::gatherColliders(const Asset<PhysicMaterial>& material) {
    Node& gathered = scene().create("Colliders", car_->node());
    for (const auto& collider : car_->node().getAllInChildren<Collider>())
        if (!collider->isTrigger && collider->attachedBody() == car_->rigid) {
            collider->material = material;
            collider->node().setParent(gathered);
        }
    return gathered;
}

/// Their copies give the bodywork's body its shape.
void KVT_Chassis::rideOnJoint(const Template& joint, Node& colliders) {
    Node& car = car_->node();
    Node& body = scene().instantiate(joint, {car, car.position(), car.rotation()});
    body.get<Joint>()->connectedBody = car_->rigid;
    Node& copies = scene().instantiate(colliders, {body, colliders.position(), colliders.rotation()});
    copies.setName("Colliders");
    copies.visit([&](Node& each) { each.layer = body.layer; });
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
