// Where the player's camera stands in each of its views.
#include "engine/physics/physics.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

constexpr float circlingRate = 20;  // degrees a second
constexpr float glideRate = 4;      // a second
constexpr float orbitRestSeconds = 2;

}  // namespace

void KVT_Camera::runView() {
    switch (cameraMode) {
        case CameraMode::TPS: return viewFromBehind();
        case CameraMode::FPS: return viewFromCab(minOrbitPassagerX, maxOrbitPassagerX);
        case CameraMode::PPS: return viewFromCab(minOrbitPassager2X, maxOrbitPassager2X);
        // Nothing to do per frame: `resetView` has made the camera a child of the wheel mount,
        // which carries it.
        case CameraMode::WHEEL: return;
        case CameraMode::FIXED: return viewFromRoadside();
        case CameraMode::CINEMATIC: return viewCircling();
        case CameraMode::TOP: return viewFromAbove();
    }
}

// Places the camera at `pose` plus an offset that fades away. In the first call after a change
// between free views, the offset is chosen so that the camera starts from where it stood.
void KVT_Camera::moveTo(Pose pose) {
    // The exchange empties `glideFrom_`, so the offset is measured only once. Its rotation is
    // relative to `pose`, which is why it is multiplied on the right below.
    if (const auto from = std::exchange(glideFrom_, {}))
        glide_ = {from->position - pose.position, conjugate(pose.rotation) * from->rotation};
    glide_ = {lerp(glide_.position, Vec3(0), glideRate * dt()), slerp(glide_.rotation, {}, glideRate * dt())};

    const Vec3 wanted = pose.position + glide_.position;
    const Vec3 place =
        useOcclusion ? sightline_.clear(playerCar->node(), wanted, occlusionLayerMask) : wanted;
    // Pushed aside, it still keeps the car where it was in the picture.
    const Vec3 focus = Sightline::focusOf(playerCar->node());
    // If the sightline left the camera at `wanted`, both directions are equal and the extra turn
    // is none.
    node().setPose(place, fromToRotation(focus - wanted, focus - place) * pose.rotation * glide_.rotation);
}

void KVT_Camera::turnBehindCar() {
    // Turning round needs `turnRoundSpeed`, but holding that view needs only the reverse
    // direction, so a speed that wavers about the limit does not flip the camera back and forth.
    const bool backing = playerCar->direction == -1 && (reversed_ || playerCar->speed >= turnRoundSpeed);
    const bool reversed = backing && game().shared<KVT_Settings>().AutoCameraRD;
    if (std::exchange(reversed_, reversed) != reversed) orbitX = orbitY = 0;

    // The comparison works as an exclusive or: looking back while the view is already reversed
    // turns it to the front again.
    const Quat wanted =
        playerCar->node().rotation() * angleAxis(reversed != lookingBack() ? 180 : 0, axis::up);
    // Snaps into line during the scene's first second. After that the exponential share makes the
    // easing independent of the frame rate: a damping of 5 and a `dt` of 0.02 give about 0.095,
    // and two half steps reach the same point.
    const float share = clock().sinceSceneStart() < 1 ? 1 : 1 - std::exp(-TPSRotationDamping * dt());
    currentRotation_ = slerp(currentRotation_, wanted, share);
}

void KVT_Camera::viewFromBehind() {
    const Node& car = playerCar->node();
    turnBehindCar();
    if (useOrbitInTPSCameraMode) orbitBehind();

    // Speeds change in physics steps, which would show as a tremor, so only eased ones are used.
    const float crouch = 1 - 0.25f * clamp01(playerSpeed / 100);
    const float slide = playerCar->rigid->localVelocity().x;
    // A sideways speed of 25 gives half of `TPSTiltMaximum` when the multiplier is 1, and its sign
    // picks the side. The clamp below holds the maximum for larger multipliers.
    const float tilt =
        TPSTiltMultiplier * TPSTiltMaximum * std::clamp(slide, -1.f, 1.f) * clamp01(std::abs(slide) / 50);
    tilt_ = lerp(tilt_, std::clamp(tilt, -TPSTiltMaximum, TPSTiltMaximum), 5 * dt());

    const Vec3 place = car.position() - currentRotation_ * orbitRotation_ * axis::forward * TPSDistance +
                       axis::up * (TPSHeight * crouch);
    // The front wheel's distance from its parent's origin serves as the length of the nose, so the
    // camera aims at the front of the car.
    const float nose = length(playerCar->FrontLeftWheelCollider->node().localPosition());
    const Quat aim = lookRotation(car.position() + car.forward() * nose - place);
    moveTo({place + aim * Vec3{TPSOffsetX, TPSOffsetY, 0},
            aim * fromEuler({TPSPitchAngle * crouch, 0, tilt_ + TPSYawAngle})});
    settleShake();
    watchWater();
}

void KVT_Camera::orbitBehind() {
    orbitY = std::clamp(orbitY, minOrbitY, maxOrbitY);
    // Wrapping by whole turns leaves the rotation the same: 370 becomes 10, and -370 becomes -10.
    orbitX = std::fmod(orbitX, 360.f);
    orbitRotation_ = slerp(orbitRotation_, fromEuler({orbitY, orbitX, 0}), orbitSmooth * dt());
    // `Zoom` moves only `TPSDistance2`; the distance in use follows it here.
    TPSDistance = lerp(TPSDistance, TPSDistance2, orbitSmooth * dt());
    recentreOrbit(playerSpeed >= 45 && game().shared<KVT_Settings>().AutoCameraRD);
}

void KVT_Camera::recentreOrbit(bool fastEnough) {
    const Vec2 orbit{orbitX, orbitY};
    // Any change of the angles since the last call restarts the rest period, and the exchange
    // records the new angles as it compares them. Only after two seconds without a change may the
    // orbit return to the middle.
    orbitResetTimer_ = std::exchange(oldOrbit_, orbit) != orbit ? orbitRestSeconds : orbitResetTimer_ - dt();
    if (orbitResetTimer_ <= 0 && fastEnough) orbitX = orbitY = 0;
}

void KVT_Camera::settleShake() {
    // The jolt fades at a rate of 5 while the pivot chases it at 10, so a hit swells over a few
    // frames and then dies away instead of jumping.
    collision_ = {lerp(collision_.position, Vec3(0), 5 * dt()), slerp(collision_.rotation, {}, 5 * dt())};
    pivot->setLocalPosition(lerp(pivot->localPosition(), collision_.position, 10 * dt()));
    pivot->setLocalRotation(slerp(pivot->localRotation(), collision_.rotation, 10 * dt()));
}

void KVT_Camera::watchWater() {
    const bool submerged = und || node().position().y <= waterLevel;
    if (underwater) underwater->setActive(submerged);
    // A speed of 75 lies midway between the two limits. After a hit `index_` runs from 10 to 0, so
    // the cosine makes the view swing and settle at 5 degrees above the base value.
    targetFieldOfView = submerged
                            ? underwaterFOV
                            : lerp(TPSMinimumFOV, TPSMaximumFOV, playerSpeed / 150) + 5 * std::cos(index_);
}

void KVT_Camera::viewFromCab(float leastYaw, float mostYaw) {
    // The parent's local rotation is needed below, so a camera that is not on a mount is left as
    // it is.
    if (!node().parent()) return;
    if (useOrbitInHoodCameraMode) {
        orbitY = std::clamp(orbitY, minOrbitPassagerY, maxOrbitPassagerY);
        orbitX = std::clamp(orbitX, leastYaw, mostYaw);
        orbitRotation_ = slerp(orbitRotation_, fromEuler({-orbitY, -orbitX, 0}), orbitPassagerSmooth * dt());
        recentreOrbit(playerSpeed >= 55);
    }
    // Only the rotation is eased here; the position comes from being a child of the mount.
    const Quat wanted = playerCar->node().rotation() * node().parent()->localRotation() * orbitRotation_;
    node().setRotation(slerp(node().rotation(), wanted, 50 * dt()));
}

void KVT_Camera::viewFromRoadside() {
    if (!fixedCam_) return;
    const LayerMask obstacles = LayerMask().without(playerCar->node().layer);
    const bool hidden =
        useOcclusion && game().shared<Physics>().linecast(Sightline::focusOf(playerCar->node()),
                                                          node().position(), {.layers = obstacles});
    // In a thicket every place is hidden, and it must not leap in each frame.
    if (hidden && clock().time - lastLeap_ > 1) {
        // This delay holds back only the leaps for a blocked view. `track` can still move the rig
        // when the car gets out of range.
        lastLeap_ = clock().time;
        fixedCam_->ChangePosition(*playerCar);
    }
    targetFieldOfView = fixedCam_->track(*playerCar);
}

void KVT_Camera::viewCircling() {
    if (const auto swing = node().componentNamed("RotateCameraMG4")) swing->setEnabled(false);
    // At 20 degrees a second, a full circle takes 18 s.
    circleYaw_ -= circlingRate * dt();
    const Vec3 place = playerCar->node().position() + onCircle(circleYaw_, TPSDistance, TPSHeight + 0.5f);
    moveTo({place, lookRotation(Sightline::focusOf(playerCar->node()) - place)});
}

void KVT_Camera::viewFromAbove() {
    const float pace = clamp01(playerSpeed / 100);
    thisCam->orthographic = useOrthoForTopCamera;
    // One value feeds both the orthographic size and the field of view that `onUpdate` eases, so
    // either projection follows the speed, halfway at 50 and fully at 100.
    thisCam->orthographicSize = targetFieldOfView = lerp(minimumOrtSize, maximumOrtSize, pace);
    const Node& car = playerCar->node();
    node().setPose(car.position() + car.forward() * (maximumZDistanceOffset * pace),
                   fromEuler(topCameraAngle));
    // The node stays over the car while the pivot is drawn back along the tilted axis; `resetView`
    // returns the pivot to zero when the mode changes.
    pivot->setLocalPosition({0, 0, -topCameraDistance});
}

}  // namespace vesk
