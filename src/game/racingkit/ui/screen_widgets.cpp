/*
 * Animates a label's alpha and measures the frame rate, both from the clock in each frame.
 */
#include "game/racingkit/ui/screen_widgets.h"

namespace vesk::NOVK {

void TextAlpha::onUpdate() {
    Label& label = *node().get<Label>();
    if (label.enabled() && !label.text.empty())
        label.color.a = pingPong(static_cast<float>(clock().unscaledTime) * fadeSpeed, 1);
}

void FramerateCounter::onUpdate() {
    // A frame without game time can't be divided by.
    if (dt() <= 0) return;
    // The time scale cancels out slow motion, leaving the real rate.
    accum_ += clock().timeScale / dt();
    ++frames_;
    if ((elapsed_ += dt()) < updateInterval) return;
    const float fps = std::exchange(accum_, 0) / static_cast<float>(std::exchange(frames_, 0));
    elapsed_ = 0;
    Label& label = *node().get<Label>();
    label.setText(std::to_string(static_cast<int>(fps)) + " FPS");
    label.color = Color::hex(fps > 30 ? 0x00FF00 : fps > 20 ? 0xFFEB04 : 0xFF0000);
}

}  // namespace vesk::NOVK
