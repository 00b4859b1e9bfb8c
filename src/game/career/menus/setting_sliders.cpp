/*
 * Connects the settings sliders to what they change. The preview sliders load a stored value, save
 * each change and reapply it to the touch controls, which show while a slider is held or pointed
 * at. The steering slider writes to the shared vehicle settings instead.
 */
#include "game/career/menus/setting_sliders.h"

#include "engine/scene/game.h"
#include "engine/ui/interface.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {

void PreviewSlider::onStart() {
    slider->value = storedValue();
    showPercent();
    slider->changed.connect(*this, [this](float value) {
        // Stored first, because apply reads the preference back.
        store(value);
        showPercent();
        canvas->apply();
    });
}

void PreviewSlider::showPercent() { text->setText(fmt::format("{:.0f}%", percent(slider->value))); }

void PreviewSlider::onUpdate() {
    preview(slider->pressed() || game().shared<Interface>().pointsAt(slider->node()));
}

void PreviewSlider::preview(bool wanted) {
    // Acts only when the wish changes, not on each frame.
    if (std::exchange(previewing_, wanted) == wanted || !canvas) return;
    // The sliders share one preview, and the pointer may go straight from one to the other.
    const auto wants = [](const auto& other) { return other->previewing_; };
    canvas->node().setActive(std::ranges::any_of(scene().findAll<PreviewSlider>(), wants));
}

float btnSizeSlider::storedValue() const {
    const float height = prefs().getFloat(pref::controlsScale);
    // The scale runs backwards: a smaller reference height makes larger buttons. Zero means unset
    // and puts the slider in the middle.
    return height != 0 ? pref::smallestButtons - height : slider->maxValue / 2;
}

void btnSizeSlider::store(float value) {
    prefs().setFloat(pref::controlsScale, pref::smallestButtons - value);
}

float btnTransparencySlider::storedValue() const {
    // Loads the opacity, or its default, into alfa before it is read.
    canvas->apply();
    return canvas->alfa;
}

void btnTransparencySlider::store(float value) { prefs().setFloat(pref::controlsOpacity, value); }

void accSlider::onStart() {
    slider->value = std::round(100 * game().shared<KVT_Settings>().gyroSensitivity / sensitivityAtHundred);
    // Writes the rounded percentage back, so setting and text agree.
    SliderChange();
}

void accSlider::SliderChange() {
    text->setText(fmt::format("{}%", slider->value));
    game().shared<KVT_Settings>().gyroSensitivity = sensitivityAtHundred * slider->value / 100;
}

}  // namespace vesk
