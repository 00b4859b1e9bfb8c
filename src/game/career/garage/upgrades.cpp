/*
 * Reads and writes a car's upgrades in the save, and fits those of the engine and suspension to a
 * car in the scene. A bought step is stored as the amount that it adds, so the steps' sum is the
 * bonus and the count of positive ones is the level. The fitting runs shortly after the start, for
 * a player's car or in the garage and the scene named cars.
 */
#include "game/career/garage/upgrades.h"

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/common/scene_change.h"
#include "game/vehicle/controller/car_wheel.h"

namespace vesk {
namespace {

constexpr float travelPerUpgrade = 1.6f;  // metres for each unit bought

float stored(const Preferences& prefs, CarPart part, const std::string& key) {
    // Engine values are saved as whole numbers and the other parts' as floats, so a key has to be
    // read with the type that boughtStep gave it.
    return part == CarPart::Engine ? static_cast<float>(prefs.getInt(key)) : prefs.getFloat(key);
}

}  // namespace

float baseValue(const Preferences& prefs, CarPart part, int car, float fallback) {
    const float value = stored(prefs, part, pref::partBase(part, car));
    return value > 0 ? value : fallback;
}

float upgradeValue(const Preferences& prefs, CarPart part, int car) {
    float sum = 0;
    for (int step = 1; step <= upgradeSteps; ++step)
        sum += stored(prefs, part, pref::partUpgrade(part, car, step));
    return sum;
}

int boughtSteps(const Preferences& prefs, CarPart part, int car) {
    int count = 0;
    for (int step = 1; step <= upgradeSteps; ++step)
        count += stored(prefs, part, pref::partUpgrade(part, car, step)) > 0;
    return count;
}

Preference boughtStep(const Preferences& prefs, CarPart part, int car) {
    const std::string base = pref::partBase(part, car);
    // An engine base of 255 gives 25, since whole-number division drops the rest. The two returns
    // keep this an int, where a single conditional expression would turn it into a float.
    if (part == CarPart::Engine) return prefs.getInt(base) / 10;
    return prefs.getFloat(base) / 10;
}

void storeUpgrade(Preferences& prefs, CarPart part, int car, int step) {
    prefs.set(pref::partUpgrade(part, car, step), boughtStep(prefs, part, car));
}

void UpdateUpgrade::ToPlayerTag() {
    auto& car = *node().get<KVT_CarControllerV3>();
    if (!stock_)
        stock_ = {car.engineTorque, car.FrontLeftWheelCollider->wheelCollider().suspensionDistance,
                  car.COM->localPosition()};

    // A level opened before the menu has ever run finds no base values in the save.
    car.engineTorque = baseValue(prefs(), CarPart::Engine, carNumber, stock_->torque) +
                       upgradeValue(prefs(), CarPart::Engine, carNumber);
    // Steps that add up to 0.05 give a lift of 0.08: the springs gain that much travel, and the
    // centre of mass sits that far below its stock place.
    const float lift = travelPerUpgrade * upgradeValue(prefs(), CarPart::Suspension, carNumber);
    const float travel = baseValue(prefs(), CarPart::Suspension, carNumber, stock_->travel) + lift;
    for (const auto& wheel : {car.FrontLeftWheelCollider, car.FrontRightWheelCollider,
                              car.RearLeftWheelCollider, car.RearRightWheelCollider})
        wheel->wheelCollider().suspensionDistance = travel;
    car.COM->setLocalPosition(stock_->centreOfMass - axis::up * lift);
}

Sequence UpdateUpgrade::check() {
    co_await seconds(0.1f);
    const bool inGarage = scene().name() == scenes::garage;
    if (node().tag().find("Player") == std::string::npos && !inGarage && scene().name() != "cars") co_return;
    ToPlayerTag();
    if (carNumber != carCount || !inGarage) co_return;

    node().get<KVT_CarControllerV3>()->lowBeamHeadLightsOn = true;
    co_await seconds(0.1f);
    if (!brakeLight) co_return;
    if (const auto lamp = brakeLight->get<Light>()) lamp->setEnabled(false);
    if (const auto model = brakeLight->get<MeshRenderer>()) model->setEnabled(true);
}

}  // namespace vesk
