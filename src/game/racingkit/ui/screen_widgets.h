#pragma once

#include "engine/ui/label.h"

namespace vesk::NOVK {

// Any part of the kit's screens may be missing.
inline void write(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
inline void reveal(const Ref<Node>& part, bool shown) {
    if (part && part->activeSelf() != shown) part->setActive(shown);
}

inline constexpr auto noTime = "--:--:--";

/// Blinks the label on its node, also in a pause.
class TextAlpha final : public Component {
public:
    float fadeSpeed = 2;

    COMPONENT(TextAlpha, FIELDS(fadeSpeed))

private:
    void onUpdate() override;
};

/// Shows the frames a second in the label on its node, from green to red.
class FramerateCounter final : public Component {
public:
    float updateInterval = 0.5f;  ///< seconds

    COMPONENT(FramerateCounter, FIELDS(updateInterval))

private:
    void onUpdate() override;

    float accum_ = 0, elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace vesk::NOVK
