#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace vesk {

class TurretGame;

/// Base of the two turrets, beside their manager: it follows the camera's car and fires a shell where the
/// player taps, at most one a second.
class TurretGun : public Component {
public:
    Ref<Node> mainTurret;  ///< turns left and right; its sound is the motor
    Ref<Node> pushka;      ///< the barrel, which tilts
    Asset<Template> projectile;
    Ref<Node> firePoint;
    float timeToFire = 1;  ///< seconds into the scene from which the next shell may go
    Asset<AudioClip> zvukVistrela, vzriv, vzrivCar;  ///< a shot, a miss, a car hit
    Ref<Node> cameraT;
    Ref<Label> ScoreText;
    int bulllets = 10;         ///< left
    LayerMask layerMask;       ///< the grounds that a tap can aim at
    bool fireStarted = false;  ///< a shell is on its way
    float jump = 0;            ///< m: the last shell's arc
    int carsDestroyed = 0;
    float speedRotate = 5;  ///< the share of the way that the turret turns in a second
    Ref<Node> padSight;     ///< marks the ground where a gamepad aims

    static Ref<TurretGun> of(const Scene& scene) { return scene.findTagged<TurretGun>("GameManager"); }

    void PlayVzrivCar();           ///< a shell destroyed a car
    void PlayVzriv();              ///< a shell missed
    virtual void showHit(Vec3) {}  ///< where the shell that hit came down

    COMPONENT(TurretGun,
              FIELDS(mainTurret, pushka, projectile, firePoint, timeToFire, zvukVistrela, vzriv, vzrivCar,
                     cameraT, ScoreText, bulllets, layerMask, fireStarted, jump, carsDestroyed, speedRotate,
                     padSight),
              OPERATIONS(PlayVzrivCar, PlayVzriv))

protected:
    TurretGame& manager() const;
    virtual void spendShell() = 0;  ///< shows one fewer
    virtual void countHit() {}

private:
    void onUpdate() override;
    std::optional<Vec2> padAim();  ///< pixels, while the gamepad is in use
    bool padFires();
    void showSight(const std::optional<Vec2>& aim, const std::optional<Vec3>& ground);
    bool mayFire() const;
    bool loaded() const;
    void aim(Vec3 point);
    void fire(Vec3 point);
    float arcHeight(float flight, const Node& shell) const;

    std::optional<Vec2> padAim_;
    bool triggerHeld_ = false;
};

/// The mini-game's turret: a row of shell icons, and a score.
class Shooting final : public TurretGun {
public:
    std::vector<Ref<Node>> bullets;  ///< one icon for each shell

    DERIVED_COMPONENT(Shooting, TurretGun, FIELDS(bullets))

private:
    void spendShell() override;
    void countHit() override;
};

/// The career level's turret: a counter of shells, and a number that rises over each car hit.
class Shooting59 final : public TurretGun {
public:
    Ref<Label> bullets;  ///< the shells left
    int bullletsAtStart = 20;

    void showHit(Vec3 at) override;

    DERIVED_COMPONENT(Shooting59, TurretGun, FIELDS(bullets, bullletsAtStart))

private:
    void onCreate() override;
    void onStart() override;
    void spendShell() override;
    Sequence pulse();
    Sequence rise(Ref<Node> count);
};

}  // namespace vesk
