#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vesk {

struct KVT_Settings;

/// Ties the toggle on its node to a setting. It answers the press, and the toggle always shows the setting.
class SettingToggle : public Component, public PointerHandler {
protected:
    KVT_Settings& settings() const;
    Toggle& toggle() const { return *node().get<Toggle>(); }
    void playSound() { node().trySend("PlayToogleSound"); }
    void onStart() override { onUpdate(); }

    virtual bool isOn() const = 0;

private:
    void onUpdate() override { toggle().isOn = isOn(); }
};

/// One of a setting's choices: "Toggle1" is the first, "Toggle2" the second and "Toggle3" the third.
class ChoiceToggle : public SettingToggle {
public:
    void onPointerDown(const PointerEvent&) override;

protected:
    std::optional<int> choice() const;
    bool isOn() const override { return choice() == chosen(); }

    virtual int choices() const { return 2; }
    virtual int chosen() const = 0;
    virtual void choose(int index) = 0;
};

/// Easy, normal or hard.
class ToggleDiff final : public ChoiceToggle {
public:
    COMPONENT(ToggleDiff)

private:
    int choices() const override { return 3; }
    int chosen() const override;
    void choose(int index) override;
};

/// A gradual or a direct throttle.
class ToggleGAS final : public ChoiceToggle {
public:
    COMPONENT(ToggleGAS)

private:
    void onStart() override;
    int chosen() const override;
    void choose(int index) override;
};

/// Automatic or manual gears.
class ToggleGearBox final : public ChoiceToggle {
public:
    COMPONENT(ToggleGearBox)

private:
    int chosen() const override;
    void choose(int index) override;
};

/// Steering by buttons, by tilt or by a wheel.
class ToggleSteer final : public ChoiceToggle {
public:
    Ref<Node> slider;  ///< the tilt's sensitivity

    COMPONENT(ToggleSteer, FIELDS(slider))

private:
    void onStart() override;
    int choices() const override { return 3; }
    int chosen() const override;
    void choose(int index) override;
    void showSlider();
};

/// A setting that is on or off.
class SwitchToggle : public SettingToggle {
public:
    void onPointerDown(const PointerEvent&) override { turn(!isOn()); }

protected:
    virtual void turn(bool on) = 0;
};

/// Dust, mud and smoke.
class ToggleParticles final : public SwitchToggle {
public:
    COMPONENT(ToggleParticles)

private:
    bool isOn() const override;
    void turn(bool on) override;
};

/// The tracks that wheels leave.
class ToggleSkidmarks final : public SwitchToggle {
public:
    COMPONENT(ToggleSkidmarks)

private:
    bool isOn() const override;
    void turn(bool on) override;
};

/// The shadows of cars and props.
class ToggleShadows final : public SwitchToggle {
public:
    COMPONENT(ToggleShadows)

private:
    bool isOn() const override;
    void turn(bool on) override;
};

/// The figure at the wheel.
class ToggleDriver final : public SwitchToggle {
public:
    COMPONENT(ToggleDriver)

private:
    bool isOn() const override;
    void turn(bool on) override;
};

/// The frame-rate overlay.
class ToggleFPS final : public SwitchToggle {
public:
    COMPONENT(ToggleFPS)

private:
    bool isOn() const override;
    void turn(bool on) override;
};

/// A tab, which shows its page while its toggle is on.
class ToggleTab final : public Component {
public:
    Ref<Node> TabToOn;
    Ref<Label> text;
    Color color1, color2;  ///< of the text, off and on

    COMPONENT(ToggleTab, FIELDS(TabToOn, text, color1, color2))

private:
    void onStart() override;
    void show(bool on);

    Ref<Tween> growth_;
};

}  // namespace vesk
