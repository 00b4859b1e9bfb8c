#pragma once

#include "engine/render/particle_system.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/effects/skid_marks.h"

namespace vesk {

/// What a slipping wheel leaves behind: tracks, and smoke, dust or flying mud.
class WheelTrail final : public Component {
public:
    float sprayAngle = 35;  ///< degrees above the ground
    float fullSpray = 14;   ///< m/s of the tread at which a spray is as its template says

    COMPONENT(WheelTrail, FIELDS(sprayAngle, fullSpray))

private:
    struct Spray {
        Ref<ParticleSystem> system;
        int ground;
        float rate;
        Vec2 speed;
    };

    void onStart() override;
    void onUpdate() override;
    void layTrack(Vec3 point, Vec3 normal);
    void throwSpray(Vec3 point, const WheelHit& hit);
    float trackIntensity();

    Ref<KVT_WheelCollider> wheel_;
    Ref<KVT_SkidmarksManager> skidmarksManager_;
    std::vector<Spray> sprays_;
    Random random_;  // its own, so that switching effects off never changes the course of a run
    bool useSkids_ = true;
    int lastSkidmark_ = -1, lastGroundIndex_ = 0;
};

}  // namespace vesk
