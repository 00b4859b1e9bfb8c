/*
 * Carries stored preferences and shared settings over to live nodes. Touch controls take their
 * scale and opacity from the preferences, shadow nodes and lights follow the shared vehicle
 * settings, and vegetation is hidden by its own preference. The frame counter stands apart and
 * only measures.
 */
#include "game/career/menus/applied_settings.h"

#include "engine/render/lighting.h"
#include "engine/scene/game.h"
#include "game/career/level/level_manager.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

// Zero counts as unset: it is replaced by the usual value, which is also saved.
float storedOr(Preferences& prefs, std::string_view key, float usual) {
    if (prefs.getFloat(key) == 0) prefs.setFloat(key, usual);
    return prefs.getFloat(key);
}

}  // namespace

void alfaMobileButtons::apply() {
    canvas->referenceSize = {800, storedOr(prefs(), pref::controlsScale, 700)};
    alfa = storedOr(prefs(), pref::controlsOpacity, 0.8f);
    for (const auto* controls : {&button, &image})
        for (const Ref<Node>& control : *controls) control->getOrAdd<CanvasGroup>().alpha = alfa;
    // Comes after the loop, which sets the alpha afresh, so repeated calls do not add up: 0.8
    // gives 1.0 each time.
    if (!image.empty()) image.back()->get<CanvasGroup>()->alpha += 0.2f;
}

void shadowSwitch::SwitchShadow() {
    const bool on = game().shared<KVT_Settings>().shadowsP;
    for (const Ref<Node>& each : shadow) each->setActive(on);
    if (const auto light = node().get<Light>()) light->shadows = on;
}

void NatureEnable::onEnable() {
    for (const auto& level : scene().findAll<GameManager>()) level->Nature = node();
    node().setActive(prefs().getInt(pref::vegetationOff) != 1);
}

void FrameRateCounter::onUpdate() {
    ++frames_;
    elapsed_ += clock().unscaledDt;
    if (elapsed_ < 0.5f) return;
    // 30 frames in 0.5 seconds show as 60 FPS.
    text->setText(fmt::format("{:.0f} FPS", static_cast<float>(frames_) / elapsed_));
    frames_ = 0;
    elapsed_ = 0;
}

}  // namespace vesk
