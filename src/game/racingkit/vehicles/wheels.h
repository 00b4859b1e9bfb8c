#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/racingkit/vehicles/surfaces.h"

namespace vesk::NOVK {

/// A tyre of a kit vehicle: it knows the surface under it, and smokes, squeals and leaves marks as it slips.
class Wheels final : public Component {
public:
    bool shouldEmit = false;  ///< it slips; its vehicle says so
    bool wheelOnPenaltySurface = false;

    void SetupWheelCollider(float mass, float spring, float damper);
    Vec2 slip() const;  ///< how much, forward and sideways

    COMPONENT(Wheels, FIELDS(shouldEmit, wheelOnPenaltySurface))

private:
    void onCreate() override { wheelCollider_ = node().get<WheelCollider>(); }
    void onStart() override;
    void onUpdate() override;
    void skid(const WheelHit& hit);
    void squeal(bool skidding);
    ParticleSystem& smokeOf(const Template& kind);

    Ref<WheelCollider> wheelCollider_;
    Ref<RigidBody> body_;
    Ref<AudioSource> skidAudioSource_;  // not every wheel has one
    Ref<SurfaceManager> surfaceManager_;
    Ref<Skidmark> skidmarks_;
    const Surface* surface_ = nullptr;  // the last known one, in the manager's tables
    std::map<const Template*, Ref<ParticleSystem>> smokes_;
    int lastSkid_ = -1;
};

}  // namespace vesk::NOVK
