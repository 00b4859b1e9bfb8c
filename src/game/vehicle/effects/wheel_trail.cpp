/*
 * Turns a wheel's slip into tracks and sprays once per frame. onUpdate first decides whether the
 * last track may go on and silences the sprays, then finds the contact point and hands it to
 * layTrack and throwSpray. Tracks are kept by the scene's shared manager, while sprays are made
 * per ground and belong to this wheel.
 */
#include "game/vehicle/effects/wheel_trail.h"

#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void WheelTrail::onStart() {
    wheel_ = node().get<KVT_WheelCollider>();
    if (const auto rules = scene().find<LevelRules>()) useSkids_ = rules->useSkids;
}

void WheelTrail::onUpdate() {
    const KVT_Settings& settings = game().shared<KVT_Settings>();
    // Compares with the frame before and remembers the new ground in one go. A section's number
    // means something only in its own ground's strip, so a change must break the track.
    const bool sameGround = std::exchange(lastGroundIndex_, wheel_->groundIndex) == wheel_->groundIndex;
    const bool tracking = wheel_->skidding() && sameGround && useSkids_ && !settings.dontUseSkidmarks;
    if (!tracking) lastSkidmark_ = -1;
    // Switched off up front, so that leaving early or changing ground stops them; throwSpray turns
    // the current ground's back on.
    for (const Spray& spray : sprays_) spray.system->emitting = false;
    const std::optional<WheelHit>& ground = wheel_->wheelCollider().groundHit();
    if (!wheel_->skidding() || !ground) return;

    // Under the wheel as it is drawn, which lies between two steps.
    const WheelHit& hit = *ground;
    const Vec3 point = hit.point + projectOnPlane(wheel_->wheelCollider().hubPosition() - hit.point, hit.normal);
    // Ground that belongs to a body could move away from under a track, so it takes none.
    if (tracking && hit.collider && !hit.collider->attachedBody()) layTrack(point, hit.normal);
    if (!settings.dontUseAnyParticleEffects) throwSpray(point, hit);
}

float WheelTrail::trackIntensity() {
    // Firm ground shows only skids; soft ground takes an uneven print from any wheel.
    const float slip = wheel_->groundEntry().slip;
    // The ground's own slip is taken off: 0.5 in total on ground with 0.3 shows at 0.2.
    if (slip > 0.1f) return wheel_->totalSlip - slip;
    return slip > 0.07f   ? random_.range(0.2f, 0.9f)
           : slip > 0.03f ? random_.range(0.2f, 0.5f)
                          : random_.range(0.5f, 0.9f);
}

void WheelTrail::layTrack(Vec3 point, Vec3 normal) {
    if (!skidmarksManager_) skidmarksManager_ = scene().find<KVT_SkidmarksManager>();
    // The first wheel to need a manager makes it, and later ones find it.
    if (!skidmarksManager_) skidmarksManager_ = scene().create("Skidmarks").add<KVT_SkidmarksManager>();
    lastSkidmark_ = skidmarksManager_->AddSkidMark(point, normal, trackIntensity(), lastSkidmark_, wheel_->groundIndex);
}

void WheelTrail::throwSpray(Vec3 point, const WheelHit& hit) {
    const int ground = wheel_->groundIndex;
    const auto& particles = wheel_->groundEntry().groundParticles;
    // Made once per ground, with the template's rate and speed put aside; scaling starts from
    // those, not from last frame's values.
    if (particles && std::ranges::count(sprays_, ground, &Spray::ground) == 0)
        for (const auto& system : scene().instantiate(*particles, {node()}).getAllInChildren<ParticleSystem>())
            sprays_.push_back({system, ground, system->rate, system->speed});

    // Turns per minute into radians per second, then metres per second: 600 rpm at a size of 0.35
    // gives 22.
    const float tread = wheel_->wheelCollider().rpm() * pi / 30 * wheel_->RealSize;
    // At 7 m/s and a slip of 0.1, with fullSpray at 14, this is 0.5 + 0.2 = 0.7, and the speed
    // below becomes 0.82 of the template's.
    const float strength = clamp01(std::abs(tread) / fullSpray + 2 * wheel_->totalSlip);
    // One part against the rolling direction and the angle's tangent upwards, so a wheel turning
    // backwards sprays to the front.
    const Vec3 away = hit.normal * std::tan(radians(sprayAngle)) - hit.forward * sign(tread);
    for (const Spray& spray : sprays_) {
        if (spray.ground != ground) continue;
        spray.system->node().setPose(point + hit.normal * 0.1f, lookRotation(away));
        spray.system->emitting = true;
        spray.system->rate = spray.rate * strength;
        spray.system->speed = spray.speed * lerp(0.4f, 1, strength);
    }
}

}  // namespace vesk
