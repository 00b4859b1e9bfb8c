/*
 * Links the controls of the settings menu to the values they stand for: fields of the shared
 * KVT_Settings, stored preferences and, for the frame rate, a node in the scene. A press on a
 * choice reaches the subclass's choose, and a press on a switch reaches its turn. The base class
 * copies isOn into the toggle at every update, so the setting decides what is shown, even when
 * other code changes it. ToggleTab stands apart and follows its own toggle's changed signal.
 */
#include "game/career/menus/setting_toggles.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/game.h"
#include "game/career/menus/applied_settings.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/spawn.h"

namespace vesk {
namespace {

constexpr auto frameRateTag = "FPS_HACK";

}  // namespace

KVT_Settings& SettingToggle::settings() const { return game().shared<KVT_Settings>(); }

// A node with any other name yields nullopt, which equals no chosen index, so its toggle shows as
// off and ignores presses.
std::optional<int> ChoiceToggle::choice() const {
    for (int index = 0; index < choices(); ++index)
        if (node().name() == fmt::format("Toggle{}", index + 1)) return index;
    return std::nullopt;
}

void ChoiceToggle::onPointerDown(const PointerEvent&) {
    const std::optional<int> index = choice();
    // Pressing the choice already in force does nothing, so the difficulty is not marked as
    // changed without cause.
    if (!index || isOn()) return;
    toggle().set(true);
    playSound();
    choose(*index);
}

int ToggleDiff::chosen() const { return static_cast<int>(settings().urovenSl); }

void ToggleDiff::choose(int index) {
    settings().urovenSl = static_cast<KVT_Settings::UrovenSl>(index);
    prefs().setInt(pref::difficultyChanged, 1);
}

void ToggleGAS::onStart() {
    ChoiceToggle::onStart();
    // The setting also follows a toggle that is switched on without a press. Switching off is
    // ignored, because the other choice's toggle then writes the value.
    toggle().changed.connect(*this, [this](bool on) {
        if (on && choice()) choose(*choice());
    });
}

int ToggleGAS::chosen() const { return settings().useGradualGas ? 0 : 1; }
void ToggleGAS::choose(int index) { settings().useGradualGas = index == 0; }

int ToggleGearBox::chosen() const { return settings().useAutomaticGear ? 0 : 1; }
void ToggleGearBox::choose(int index) { settings().useAutomaticGear = index == 0; }

void ToggleSteer::onStart() {
    ChoiceToggle::onStart();
    if (isOn()) showSlider();
}

int ToggleSteer::chosen() const { return static_cast<int>(settings().mobileController); }

void ToggleSteer::choose(int index) {
    // showSlider reads the setting and not the index, so it comes after the controller is set.
    KVT::SetMobileController(game(), static_cast<KVT_Settings::MobileController>(index));
    showSlider();
}

void ToggleSteer::showSlider() {
    slider->setActive(settings().mobileController == KVT_Settings::MobileController::Gyro);
}

bool ToggleParticles::isOn() const { return !settings().dontUseAnyParticleEffects; }
void ToggleParticles::turn(bool on) { settings().dontUseAnyParticleEffects = !on; }

bool ToggleSkidmarks::isOn() const { return !settings().dontUseSkidmarks; }
void ToggleSkidmarks::turn(bool on) { settings().dontUseSkidmarks = !on; }

bool ToggleShadows::isOn() const { return settings().shadowsP; }

void ToggleShadows::turn(bool on) {
    settings().shadowsP = on;
    playSound();
    for (const auto& shadows : scene().findAll<shadowSwitch>()) shadows->SwitchShadow();
}

// The preference is stored inverted: 1 hides the driver, and anything else shows it.
bool ToggleDriver::isOn() const { return prefs().getInt(pref::driverRemoved) != 1; }
void ToggleDriver::turn(bool on) { prefs().setInt(pref::driverRemoved, on ? 0 : 1); }

bool ToggleFPS::isOn() const { return static_cast<bool>(scene().findTagged(frameRateTag)); }

// The overlay node is itself the state. A press passes !isOn(), so the branch that destroys it
// runs only when the node was just found.
void ToggleFPS::turn(bool on) {
    if (on)
        scene().instantiate("CanvasFrameRate");
    else
        scene().findTagged(frameRateTag)->destroy();
}

void ToggleTab::onStart() {
    Toggle& toggle = *node().get<Toggle>();
    toggle.changed.connect(*this, [this](bool on) { show(on); });
    show(toggle.isOn);
}

void ToggleTab::show(bool on) {
    TabToOn->setActive(on);
    text->color = on ? color2 : color1;
    if (growth_) growth_->stop();
    growth_ = scaleTo(*this, text->node(), Vec3(on ? 1.1f : 1), {.seconds = 0.5f, .realTime = true});
}

}  // namespace vesk
