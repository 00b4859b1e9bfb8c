#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vesk {

class TurretGun;
class llokat;

/// The turret game's countdown, on its game screen: it stands still while that screen is hidden.
class TimerL final : public Component {
public:
    float totalTime = 300;  ///< seconds left
    Ref<Node> GM;           ///< the manager's node
    Ref<Label> timer;
    bool timeOver = false;
    std::vector<Color> color{3};  ///< with a minute or more, under a minute, and from ten seconds

    static std::string shown(float secondsLeft);  ///< "04:59"

    COMPONENT(TimerL, FIELDS(totalTime, GM, timer, timeOver, color))

private:
    void onUpdate() override;
    void paint();
};

/// The first key or tap beside the interface starts the turret game, once.
class TapToPlayG2 final : public Component {
public:
    COMPONENT(TapToPlayG2)

private:
    void onUpdate() override;
};

/// Stops the valley's cars and the turret, and starts them again.
class TurretPause : public Component {
public:
    Ref<TurretGun> shooting;
    Ref<llokat> llokatt;
    Ref<AudioSource> turretSound;

    COMPONENT(TurretPause, FIELDS(shooting, llokatt, turretSound))

protected:
    void hold(bool held);
};

/// The turret game's pause, resume and restart buttons.
class playBtnMG2 final : public TurretPause {
public:
    Ref<Node> pauseCanvas, gameCanvas;

    void Pause();
    void Resume();
    void Restart();

    DERIVED_COMPONENT(playBtnMG2, TurretPause, FIELDS(pauseCanvas, gameCanvas),
                      OPERATIONS(Pause, Resume, Restart))

private:
    void onUpdate() override;
};

/// The turret level's pause: the level's settings screen, from its button or Escape.
class ButtonSettingsCar59 final : public TurretPause {
public:
    Ref<Button> btn;

    void OnPressButtonSettings();
    void OnPressPlay();  ///< the settings screen's continue

    DERIVED_COMPONENT(ButtonSettingsCar59, TurretPause, FIELDS(btn),
                      OPERATIONS(OnPressButtonSettings, OnPressPlay))

private:
    void onUpdate() override;
};

/// Removes whatever car drives into it: the valley's edge.
class DestroyParentTrigger final : public Component {
public:
    COMPONENT(DestroyParentTrigger)

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vesk
