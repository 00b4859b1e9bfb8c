/*
 * Gives a wheel its smoke, squeal and skid marks. The vehicle configures the collider and sets
 * shouldEmit from the slip read here; each frame then looks up the surface under the tyre, decides
 * whether it skids and passes that on to the marks and the sound. The last surface found is
 * remembered, so the squeal can still fade after the tyre leaves the ground.
 */
#include "game/racingkit/vehicles/wheels.h"

namespace vesk::NOVK {
namespace {

constexpr float dustSpeed = 5;  // m/s

}  // namespace

// Called from the vehicle's onStart, so it may only use the collider, which onCreate has already
// fetched.
void Wheels::SetupWheelCollider(float mass, float spring, float damper) {
    wheelCollider_->mass = mass;
    wheelCollider_->spring = spring;
    wheelCollider_->damper = damper;
    wheelCollider_->dampingRate = 1;
}

Vec2 Wheels::slip() const {
    const auto& hit = wheelCollider_->groundHit();
    // Absolute values, so that sliding either way meets the same limits; a wheel in the air has no
    // slip.
    return hit ? abs(Vec2{hit->forwardSlip, hit->sidewaysSlip}) : Vec2{};
}

void Wheels::onStart() {
    body_ = node().getInParents<RigidBody>();
    skidAudioSource_ = node().get<AudioSource>();
    surfaceManager_ = scene().find<SurfaceManager>();
    skidmarks_ = scene().find<Skidmark>();
}

void Wheels::onUpdate() {
    if (!surfaceManager_ || dt() == 0) return;
    if (skidAudioSource_ && !skidAudioSource_->isPlaying()) skidAudioSource_->play();  // its volume does the rest
    const auto& hit = wheelCollider_->groundHit();
    if (const Surface* found = hit ? surfaceManager_->surfaceAt(*hit) : nullptr) {
        surface_ = found;
        wheelOnPenaltySurface = found->isPenaltySurface;
        // Off the road only a tyre that can be heard raises dust, or four clouds would hide a car.
        if (found->surfaceType == Surface::SurfaceType::OffRoad && skidAudioSource_ &&
            length(body_->velocity()) > dustSpeed) {
            // Overrides what the vehicle decided, so a fast wheel off the road skids even without
            // slipping.
            shouldEmit = true;
            skidAudioSource_->volume = 0.5f;
        }
    }
    const bool skidding = shouldEmit && hit && surface_;
    if (skidding) skid(*hit);
    // Breaks the trail, so the next skid does not join up with this one.
    if (!skidding) lastSkid_ = -1;
    if (skidAudioSource_ && surface_) squeal(skidding);
}

void Wheels::squeal(bool skidding) {
    AudioSource& source = *skidAudioSource_;
    // A skid is heard at 0.5 or more; afterwards the volume drops by 1 a second, so 0.5 takes half
    // a second to fade.
    source.volume = clamp01(skidding ? slip().x + slip().y + 0.5f : source.volume - dt());
    source.loop = true;
    source.spatialBlend = 1;
    // The exchange returns the old clip, so play restarts only when the surface brings a different
    // one.
    if (std::exchange(source.clip, surface_->skidSound) != source.clip) source.play();
}

void Wheels::skid(const WheelHit& hit) {
    if (surface_->skidParticle) smokeOf(*surface_->skidParticle).emit(1);
    // Moves the mark ahead by one physics step of travel: at 50 m/s, a step of 0.02 s would make
    // that 1 m.
    const Vec3 point = hit.point + body_->velocity() * physicsStep;
    lastSkid_ = skidmarks_ && surface_->allowSkidmark
                    ? skidmarks_->AddSkidMark(point, hit.normal, 0.5f, lastSkid_)
                    : -1;
}

ParticleSystem& Wheels::smokeOf(const Template& kind) {
    // One particle system for each template, made on first use and kept. With emitting off, it
    // gives out only what skid asks for.
    Ref<ParticleSystem>& smoke = smokes_[&kind];
    if (!smoke) smoke = scene().instantiate(kind, {node()}).get<ParticleSystem>();
    smoke->emitting = false;
    return *smoke;
}

}  // namespace vesk::NOVK
