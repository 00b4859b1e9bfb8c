/*
 * Runs a car's wade through water, from the first of its colliders to enter the trigger to the
 * last to leave. The volume changes sound, camera and drag at both ends, and keeps the car's old
 * drag for the way out. It steers the foam by messages, which only set a target alpha that the
 * foam's own update then fades to.
 */
#include "game/vehicle/water/shallows.h"

#include "engine/physics/collider.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/camera/vehicle_camera.h"

namespace vesk {
namespace {

constexpr float wakeAlpha = 0.3f, traceAlpha = 0.1f;

bool isPlayersBodywork(const Collider& collider) {
    return collider.node().root().tag() == "Player" &&
           collider.node().name().find("Collider") != std::string::npos;
}

}  // namespace

void WaterShadowAnim::onCreate() { localPos_ = node().localPosition(); }

void WaterShadowAnim::StartAlfaPlus() { wanted_ = wakeAlpha; }

void WaterShadowAnim::StartAlfaMinusEnd() { wanted_ = traceAlpha; }

void WaterShadowAnim::onUpdate() {
    // Alpha moves by at most dt() a frame, so a fade from 0 to 0.3 takes 0.3 s.
    alpha_ = moveTowards(alpha_, wanted_, dt());
    node().get<Renderer>()->material()->color = {1, 1, 1, alpha_};
    // A trace of 0.1 stops here, so the node stays active under it.
    if (alpha_ > 0 || wanted_ > 0) return;
    node().setLocalPosition(localPos_);
    node().setLocalRotation({});
    node().setActive(false);
}

void WaterVolni::onStart() {
    audio_ = node().add<AudioSource>();
    audio_->clip = sound;
    audio_->loop = true;
}

void WaterVolni::onTriggerEnter(Collider& other) {
    // The order counts: a foreign collider returns before the increment. When three parts enter,
    // only the first finds the count at 0 and goes on.
    if (!isPlayersBodywork(other) || collidersInside_++ > 0) return;
    if (audio_) audio_->play();
    if ((camBut_ = scene().findTagged("camBut"))) camBut_->setActive(false);
    holdCameraBehind();
    car_ = other.attachedBody();
    tempDrag_ = std::exchange(car_->drag, drag);
    showWake(other.node().root());
}

void WaterVolni::onTriggerExit(Collider& other) {
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): counts down only a count above 0
    if (!isPlayersBodywork(other) || collidersInside_ == 0 || --collidersInside_ > 0) return;
    if (audio_) audio_->stop();
    if (camBut_) camBut_->setActive(true);
    holdCameraBehind();
    if (std::exchange(isFps_, false)) KVT_SceneManager::Instance(game()).SetToFPS();
    if (car_) car_->drag = tempDrag_;
    // The message needs shadowCar_, so it goes out before the clearing, which also ends the
    // placing in onLateUpdate.
    MinusA();
    shadowCar_ = {};
}

void WaterVolni::holdCameraBehind() {
    const auto camera = scene().find<KVT_Camera>();
    if (!camera || camera->cameraMode == KVT_Camera::CameraMode::TPS) return;
    camera->SetToTPS();
    isFps_ = true;
}

void WaterVolni::showWake(Node& car) {
    const auto look = car.get<CradodyMaterial>();
    if (!look || !(shadowCar_ = look->VolniPosition)) return;
    if (look->hull)
        look->hull->facing = ugol ? ParticleSystem::Facing::Billboard : ParticleSystem::Facing::Horizontal;
    shadowCar_->setActive(true);
    shadowCar_->send("StartAlfaPlus");
}

void WaterVolni::onLateUpdate() {
    if (!shadowCar_ || !car_ || ugol) return;
    const Node& car = car_->node();
    // The wake takes only the car's heading and lies 2 cm under this node: at 4.98 for a node at
    // 5.
    shadowCar_->setPose(flat(car.position()) + axis::up * (node().position().y - 0.02f),
                        angleAxis(car.eulerAngles().y, axis::up));
}

void WaterVolni::MinusA() {
    if (shadowCar_) shadowCar_->send("StartAlfaMinus");
}

void WaterVolni::MinusAend() {
    if (shadowCar_) shadowCar_->send("StartAlfaMinusEnd");
}

}  // namespace vesk
