#include "game/vehicle/controller/chassis.h"

#include "engine/core/enum_names.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void KVT_Chassis::onStart() {
    car_ = node().getInParents<KVT_CarControllerV3>();
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    if (settings.dontUseChassisJoint) return;
    const std::string_view kind = node().root().tag() == "Opponent" ? "AI" : enumName(settings.urovenSl);
    const auto material = resources().get<PhysicMaterial>(fmt::format("Car_Body_{}", kind));
    for (const auto& collider : car_->node().getAllInChildren<Collider>())
        if (collider->attachedBody() == car_->rigid) collider->material = material;
}

void KVT_Chassis::onPhysicsStep() {
    if (!game().shared<KVT_Settings>().dontUseChassisJoint) return;
    const Vec3 spin = car_->rigid->localAngularVelocity();
    const auto ease = [&](float& lean, float target) {
        lean = std::clamp(lerp(lean, target, 5 * dt()), -5.f, 5.f);
    };
    ease(verticalLean_, spin.x * car_->chassisVerticalLean);
    ease(horizontalLean_, spin.z * car_->chassisHorizontalLean);
    node().setLocalEulerAngles({verticalLean_, 0, horizontalLean_});
}

}  // namespace vesk
