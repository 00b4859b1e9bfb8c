#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace vesk {

class KVT_CarControllerV3;

/// A turret's shell: it flies where it was sent, and destroys the car it strikes, or scorches the ground.
class ProjectileMoveScript final : public Component {
public:
    Asset<Template> muzzleTemplate, hitTemplate, hitCarTemplate;  ///< effects
    Asset<AudioClip> hitSFX;  ///< with none, the turret hears of no hit or miss
    std::vector<Ref<Node>> trails;
    Vec3 offset;  ///< added to the muzzle flash's direction
    bool collided = false;
    float Delay = 1;             ///< seconds from the blast to the shell's removal
    float MaximumStress = 0.6f;  ///< the jolt to a camera at the blast
    float Range = 45;            ///< m within which cameras feel it
    Ref<Node> camera1, camera2;  ///< follow the shell for a while, now and then

    /// Sends the shell to a place, along a jump of that height, and drops it there.
    void fly(Vec3 to, float height, float seconds);
    void Vkonce();  ///< ends the shell where it is, as a miss

    COMPONENT(ProjectileMoveScript,
              FIELDS(muzzleTemplate, hitTemplate, hitCarTemplate, hitSFX, trails, offset, collided, Delay,
                     MaximumStress, Range, camera1, camera2),
              OPERATIONS(Vkonce))

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;
    void strike(Collider& other, Vec3 point, Vec3 normal);
    void wreck(KVT_CarControllerV3& car, Vec3 point, Quat facing);
    void scorch(Quat facing);
    void finish(bool carHit, Vec3 point, Quat facing);
    void releaseTrails();
    Sequence showFollowCamera();
    Sequence remove();

    Ref<Tween> flight_;
    Vec3 lastPosition_;
    std::vector<Ref<Node>> carsHit_;
};

}  // namespace vesk
