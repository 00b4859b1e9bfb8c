/*
 * Runs the player's camera through its modes. `onUpdate` reads the controls and eases the speed
 * and the field of view; `onLateUpdate` then settles the mode, sets up whatever has changed and
 * places the camera with `runView`. Code changes the view by writing `cameraMode`, and its
 * difference from `lastCameraMode_` triggers `resetView`. In the same way `playerCar` is the car
 * asked for and `followed_` the one already set up, and a difference between them triggers
 * `GetTarget`.
 */
#include "game/vehicle/camera/vehicle_camera.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "game/common/level_rules.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

using Mode = KVT_Camera::CameraMode;
using Controller = KVT_Settings::ControllerType;

constexpr float leastFieldOfView = 10;
constexpr float leastShakingImpact = 5;  // m/s
constexpr float autoChangeSeconds = 10;
// This also sizes the table in `offers`, so the modes of the cycle must be numbered from 0 up to
// just below `TOP`.
constexpr int cycleLength = static_cast<int>(Mode::TOP);  // the view from above is not in the cycle

bool followsFreely(Mode mode) { return mode == Mode::TPS || mode == Mode::CINEMATIC; }

}  // namespace

void KVT_Camera::onCreate() { thisCam = node().getInChildren<Camera>(); }

void KVT_Camera::onEnable() {
    game().shared<CameraEvents>().OnHVNCameraSpawned(*this);
    game().shared<CarEvents>().OnKVTPlayerCollision.connect(
        *this, [this](KVT_CarControllerV3&, const Collision& collision) { shake(collision); });
}

void KVT_Camera::onDisable() { game().shared<CarEvents>().OnKVTPlayerCollision.disconnect(*this); }

void KVT_Camera::onStart() {
    const Ref<Node> water = scene().findNamed("water");
    waterLevel = water ? water->position().y + 0.3f : 0;
}

void KVT_Camera::SetTarget(KVT_CarControllerV3& car) {
    playerCar = car;
    GetTarget();
}

void KVT_Camera::RemoveTarget() {
    // The interior is switched back while `followed_` still names the car, since `SwitchInterior`
    // works on that reference.
    SwitchInterior(false);
    node().setParent({});
    playerCar = followed_ = {};
}

void KVT_Camera::GetTarget() {
    // Comes first because `resetView` reads `followed_` for the heading, the interior and the
    // roadside rig.
    followed_ = playerCar;
    const Node& car = playerCar->node();
    if (TPSAutoFocus) AutoFocusVOID();
    hoodCam_ = car.getInChildren<KVT_HoodCamera>();
    passagerCam_ = car.getInChildren<KVT_PassagerCamera>();
    wheelCam_ = car.getInChildren<KVT_WheelCamera>();
    fixedCam_ = scene().find<KVT_FixedCamera>();
    if (fixedCam_) fixedCam_->node().setParent({});
    resetView();
    // These lines must follow `resetView`, which may have prepared a glide from the old place. A
    // newly taken car is shown at once, without a sweep across the scene.
    glideFrom_ = {};
    currentRotation_ = car.rotation();
    circleYaw_ = car.eulerAngles().y + 220;  // it opens on the car's face
}

void KVT_Camera::AutoFocusVOID() {
    const auto look = playerCar ? playerCar->node().get<CradodyMaterial>() : nullptr;
    if (!look) return;
    TPSDistance = look->TPSDistance;
    TPSHeight = look->TPSHeight;
    // Zoom starts one metre nearer, so a distance of 8 eases to 7 once the view from behind runs.
    TPSDistance2 = TPSDistance - 1;
}

Sequence KVT_Camera::SetToCinematic() {
    // Marks the opening as over, so that `runOpening` does not answer a later key press by leaving
    // the cinematic view.
    st = true;
    SetToTPS();
    co_await seconds(0.5f);
    cameraMode = Mode::CINEMATIC;
}

Ref<Node> KVT_Camera::carrierOf(Mode mode) const {
    const auto nodeOf = [](const auto& part) { return part ? Ref(part->node()) : Ref<Node>(); };
    switch (mode) {
        case Mode::FPS: return nodeOf(hoodCam_);
        case Mode::PPS: return nodeOf(passagerCam_);
        case Mode::WHEEL: return nodeOf(wheelCam_);
        case Mode::FIXED: return nodeOf(fixedCam_);
        default: return {};
    }
}

bool KVT_Camera::offers(Mode mode) const {
    // The entries follow the numbers of the modes. A mode counts only if its switch is on and,
    // unless it follows freely, its mount was found: without a wheel mount, `WHEEL` is passed over
    // even when switched on.
    const std::array<bool, cycleLength> wanted{true,
                                               useHoodCameraMode,
                                               usePassagerCameraMode,
                                               useWheelCameraMode,
                                               useFixedCameraMode,
                                               useCinematicCameraMode};
    return wanted[static_cast<int>(mode)] && (followsFreely(mode) || carrierOf(mode));
}

void KVT_Camera::ChangeCamera() {
    // The search must end, because `TPS` is switched on unconditionally and needs no mount. From
    // `TOP` the next number lies outside the cycle and leads to `TPS` as well.
    do {
        const int next = static_cast<int>(cameraMode) + 1;
        cameraMode = next < cycleLength ? static_cast<Mode>(next) : Mode::TPS;
    } while (!offers(cameraMode));
}

void KVT_Camera::OnDrag(Vec2 pixels) {
    orbitX += pixels.x * orbitXSpeed / 1000;
    orbitY -= pixels.y * orbitYSpeed / 1000;
}

// A positive increment brings the camera nearer: 8 with an increment of 1 becomes 7.
void KVT_Camera::Zoom(float increment) { TPSDistance2 = std::clamp(TPSDistance2 - increment, 6.f, 22.f); }

void KVT_Camera::SwitchInterior(bool inside) {
    const auto look = followed_ ? followed_->node().get<CradodyMaterial>() : nullptr;
    if (!look || !look->Interior) return;
    look->Interior->setActive(inside);
    look->Exterior->setActive(!inside);
}

void KVT_Camera::resetView() {
    // Reads the mode being left and records the new one in a single step, which also keeps
    // `onLateUpdate` from resetting again. Only a change between the two free modes glides.
    const bool glides =
        followsFreely(std::exchange(lastCameraMode_, cameraMode)) && followsFreely(cameraMode);
    glideFrom_ = glides ? std::optional(Pose{node().position(), node().rotation()}) : std::nullopt;
    circleYaw_ = node().eulerAngles().y;
    // A glide keeps just the yaw of the present view, so the heading starts out level.
    currentRotation_ = glides ? angleAxis(circleYaw_, axis::up) : followed_->node().rotation();
    glide_ = collision_ = {};
    orbitRotation_ = {};
    orbitX = orbitY = 0;
    sightline_.reset();
    thisCam->orthographic = false;
    if (underwater) underwater->setActive(false);
    SwitchInterior(cameraMode == Mode::FPS || cameraMode == Mode::PPS);

    const Ref<Node> carrier = carrierOf(cameraMode);
    node().setParent(carrier);
    // On a mount the camera takes exactly the mount's pose. Without one the node keeps its place,
    // from which a glide can start, and only the pivot is zeroed.
    for (const Ref<Node>& each : {carrier ? Ref(node()) : Ref<Node>(), pivot}) {
        if (!each) continue;
        each->setLocalPosition({});
        each->setLocalRotation({});
    }
    if (const auto mount = carrier ? carrier->get<CameraMount>() : nullptr) mount->start(mount->FixShake());
    if (fixedCam_) fixedCam_->canTrackNow = cameraMode == Mode::FIXED;
    if (fixedCam_ && fixedCam_->canTrackNow) fixedCam_->ChangePosition(*followed_);

    // Indexed by mode, so the order must match the enumeration. The plain 60 belongs to `FIXED`,
    // where `track` replaces it as soon as the view runs.
    const std::array fields{TPSMinimumFOV, hoodCameraFOV, passagerCameraFOV, wheelCameraFOV,
                            60.f,          TPSMinimumFOV, minimumOrtSize};
    targetFieldOfView = fields[static_cast<int>(cameraMode)];
}

void KVT_Camera::onUpdate() {
    // Stands before the return, so that the camera's node is also switched off when rendering
    // stops.
    thisCam->node().setActive(isRendering);
    if (!isRendering || !playerCar) return;
    if (followed_ != playerCar) GetTarget();
    readKeys();
    playerSpeed = lerp(playerSpeed, playerCar->speed, 5 * dt());
    index_ = moveTowards(index_, 0, 5 * dt());
    thisCam->fieldOfView =
        lerp(thisCam->fieldOfView, std::max(targetFieldOfView, leastFieldOfView), 5 * dt());
}

void KVT_Camera::readKeys() {
    const Input& input = game().shared<Input>();
    const KVT_Settings& keys = game().shared<KVT_Settings>();
    Vec2 turn;
    if (keys.controllerType == Controller::Keyboard) {
        if (input.pressed(keys.changeCameraKB)) ChangeCamera();
        // The cursor is free, so the mouse looks around only while it drags over the scenery.
        const bool dragging =
            (input.held(Key::MouseLeft) || input.held(Key::MouseRight)) && !input.anyPressed();
        // Leaves before the orbit is changed as well as the zoom, so a drag or scroll over the
        // interface moves nothing. The camera key has already been handled by then.
        if ((!dragging && input.scroll() == 0) || game().shared<Interface>().covers(input.mousePosition()))
            return;
        if (dragging) turn = Vec2{input.axis(keys.mouseXInput), input.axis(keys.mouseYInput)} * 0.02f;
        if (input.scroll() != 0) Zoom(input.scroll());
    } else if (keys.controllerType == Controller::XBox360One) {
        if (input.pressed(keys.Xbox_changeCameraKB)) ChangeCamera();
        // A stick held still keeps turning the view, so its value is multiplied by the frame time,
        // unscaled so that slowed game time does not slow the turning.
        turn = Vec2{input.axis(keys.Xbox_mouseXInput), input.axis(keys.Xbox_mouseYInput)} * 0.6f *
               clock().unscaledDt;
    }
    orbitX += turn.x * orbitXSpeed;
    orbitY -= turn.y * orbitYSpeed;
}

bool KVT_Camera::lookingBack() const {
    const Input& input = game().shared<Input>();
    const KVT_Settings& keys = game().shared<KVT_Settings>();
    return input.held(keys.lookBackKB) || input.held(keys.Xbox_lookBackKB);
}

void KVT_Camera::onLateUpdate() {
    if (!playerCar || !playerCar->node().active()) return;
    // Must be taken before `runOpening`, which can clear `startingCamera`. A mode chosen in the
    // opening then goes through `GetTarget`, whose circle starts at the car's face, and not just
    // through `resetView`.
    const bool fresh = followed_ != playerCar || startingCamera;
    runOpening();
    autoChangeCameraTimer_ += dt();
    if (useAutoChangeCamera && autoChangeCameraTimer_ > autoChangeSeconds) {
        autoChangeCameraTimer_ = 0;
        ChangeCamera();
    }
    if (followed_ != playerCar || (fresh && cameraMode != lastCameraMode_)) GetTarget();
    // After `GetTarget` the two modes are equal, so the view is not reset twice in a frame.
    if (cameraMode != lastCameraMode_) resetView();
    runView();
}

void KVT_Camera::runOpening() {
    const Input& input = game().shared<Input>();
    if (startingCamera) {
        if (alwaysCinema || input.pointers().empty() || input.pointers().front().ended)
            cameraMode = Mode::CINEMATIC;
        // Returns with `startingCamera` still set, so the cinematic mode is chosen afresh in each
        // frame.
        if (alwaysCinema) return;
        if (scene().find<LevelRules>()) ensureControls(game());
        startingCamera = false;
    } else if (!st && (input.anyPressed() || playerCar->gasInput > 0)) {
        // A trigger, or a key that was down already, is no press, but it drives the car all the same.
        st = true;
        SetToTPS();
    }
}

void KVT_Camera::shake(const Collision& collision) {
    if (!isRendering || cameraMode != Mode::TPS) return;
    const Vec3 normal = collision.contacts.front().normal;
    // A contact normal along the camera's up axis, as in a landing, reduces the blow to nothing,
    // while one at right angles to it leaves the blow whole.
    const Vec3 blow = collision.relativeVelocity * (1 - std::abs(dot(node().up(), normal)));
    if (std::abs(dot(normal, blow)) < leastShakingImpact) return;
    const Vec3 collisionVector = node().directionToLocal(blow) / 30.f;
    // The jolt goes against the blow: 15 m/s along one axis gives 0.5, hence a shift of -2.5 and a
    // turn of -5 degrees.
    collision_ = {collision_.position - collisionVector * 5.f, fromEuler(collisionVector * -10.f)};
    // Narrows the view by the impact speed, at most 15 degrees, until `watchWater` sets the target
    // again.
    targetFieldOfView = thisCam->fieldOfView - std::min(length(collision.relativeVelocity), 15.f);
    // Starts the swing in `watchWater`; at 5 a second it takes 2 s to run out.
    index_ = 10;
}

}  // namespace vesk
