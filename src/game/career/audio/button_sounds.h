#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/pointer_handler.h"

namespace vesk {

/// Marks the node tagged "buttons", whose source plays the interface's sounds across changes of scene.
class UpDownButtons final : public Component {
public:
    COMPONENT(UpDownButtons)

private:
    void onCreate() override;
};

/// Base of a control's sounds.
class ControlSound : public Component {
public:
    Ref<AudioSource> source;  ///< gives way to the one tagged "buttons"
    Asset<AudioClip> PressSound;

    COMPONENT(ControlSound, FIELDS(source, PressSound))

protected:
    void play(const Asset<AudioClip>& clip);

private:
    void onStart() override;
};

/// The sound of a toggle in the settings.
class ToggleClickSound final : public ControlSound {
public:
    void PlayToogleSound() { play(PressSound); }

    DERIVED_COMPONENT(ToggleClickSound, ControlSound, OPERATIONS(PlayToogleSound))
};

/// A button's sounds: one as it goes down, and one as it clicks.
class ButtonClickSound : public ControlSound, public PointerHandler {
public:
    Asset<AudioClip> ClickSound;

    void PlayClickSound() { play(ClickSound); }
    void OnPointerUp();  ///< for bindings; letting go does not call it

    DERIVED_COMPONENT(ButtonClickSound, ControlSound, FIELDS(ClickSound),
                      OPERATIONS(PlayClickSound, OnPointerUp))

private:
    void onPointerDown(const PointerEvent&) override { answer(PressSound); }
    void onPointerClick(const PointerEvent&) override { answer(ClickSound); }
    void answer(const Asset<AudioClip>& clip);
    virtual void refuse() {}
};

/// A level button's sounds. A locked one buzzes and shakes its head.
class ButtonClickSoundLevelEnter final : public ButtonClickSound {
public:
    Asset<AudioClip> ErrorSound;

    DERIVED_COMPONENT(ButtonClickSoundLevelEnter, ButtonClickSound, FIELDS(ErrorSound))

private:
    void refuse() override;

    Ref<Tween> shake_;
};

}  // namespace vesk
