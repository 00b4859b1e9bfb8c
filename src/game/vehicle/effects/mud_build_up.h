#pragma once

#include "game/vehicle/body/car_look.h"

namespace vesk {

/// How far mud has crept over a car.
class MudCoat {
public:
    /// One physics step's worth. It ends for good when the paint is covered.
    void thicken(const CradodyMaterial& look, float step, bool onDriver);

private:
    float t = 0;   // the paint's cover
    float t2 = 0;  // the share by which tints move each step
    float t3 = 0;  // the wheels' cover
};

/// On a wheel's mud spray: dirties the car while the front left wheel throws mud.
class DirtON final : public Component {
public:
    COMPONENT(DirtON, FIELDS())

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

    Ref<ParticleSystem> ps;
    Ref<CradodyMaterial> look_;
    MudCoat coat_;
};

/// Dirties a car on show, without its driving.
class DirtONmenu final : public Component {
public:
    COMPONENT(DirtONmenu, FIELDS())

private:
    void onPhysicsStep() override;

    MudCoat coat_;
};

}  // namespace vesk
