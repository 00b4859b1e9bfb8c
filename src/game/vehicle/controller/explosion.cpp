// The end of a car: the blast, the fire, and in a chase the lost level.
#include "game/common/level_rules.h"
#include "game/common/music.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_manager.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

constexpr float blastForce = 200000, blastTorque = 190000;  // for one step

void scorch(const CradodyMaterial& look) {
    Material& paint = *look.materialCarpaint;
    paint.color = {0.5f, 0.5f, 0.5f, 1};  // burnt to a dull grey that mirrors nothing
    paint.gloss = paint.metal = 0;
    look.materialWheels->set("_lerp01", 1);
}

}  // namespace

bool KVT_CarControllerV3::isPlayers() const { return node().tag() == "Player"; }

Sequence KVT_CarControllerV3::VZR(bool takeCamera) {
    if (std::exchange(exploded, true)) co_return;
    KillEngine();
    // The chase is lost from this moment, or the clock could still run out and win it for a wreck.
    const bool losesChase = isCarChase && claimEnding(game());
    if (losesChase) stopLevelTimers(scene());
    if (isPlayers() && takeCamera) circleWreck(node());
    if (isPlayers()) showGaugesOnly(scene());
    co_await seconds(0);
    blowUp();
    co_await seconds(3);
    node().trySend("RD");  // the driver leaves the seat, if the car has one
    throwDriver(node().position() - axis::right * 2.f);
    if (losesChase) start(CarChaseEnd());
}

void KVT_CarControllerV3::blowUp() {
    const auto effect = [&](std::string_view name, Ref<Node> parent, Vec3 position) {
        scene().instantiate(name, {parent, position, angleAxis(random().range(0, 359), axis::up)});
    };
    effect("ppfxExplosionFireDAMAGE", {}, node().position());
    effect("FireCalm", node(), node().toWorld(axis::forward));
    playSoundOn(node(), "vzriv AudioSource", settings_->explosionClip, {20, 90});
    rigid->addForce(axis::up * blastForce);
    rigid->addTorque(axis::right * blastTorque);

    if (const auto look = node().get<CradodyMaterial>()) scorch(*look);
    FrontLeftWheelTransform->setActive(false);
    FrontRightWheelTransform->setActive(false);
    const float flattened = FrontLeftWheelCollider->wheelCollider().radius / 10;
    for (const auto& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider})
        wheel->RealSize = flattened;
    if (isPlayers()) playFinishMusic(game());
}

void KVT_CarControllerV3::throwDriver(Vec3 position) {
    Node& figure = scene().instantiate(
        "Race DriverAnimDamag",
        {.position = position, .rotation = angleAxis(node().eulerAngles().y - 90, axis::up)});
    const auto look = node().get<CradodyMaterial>();
    for (const auto& [name, grey] : {std::pair{"Suit", 0.6f}, {"Helmet", 0.7f}}) {
        MeshRenderer& part = *figure.find(name)->get<MeshRenderer>();
        if (look && look->meshDriver)
            part.materials = {look->meshDriver};
        else
            part.material()->color = {grey, grey, grey, 1};
    }
}

Sequence KVT_CarControllerV3::CarChaseEnd() {
    co_await seconds(2);
    if (const auto timer = scene().find<LevelClock>()) timer->node().root().setActive(false);
    removeControls(scene());
    scene().instantiate("CanvasLost");
    freezeCars(scene());
}

}  // namespace vesk
