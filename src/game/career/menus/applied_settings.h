#pragma once

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace vesk {

/// Gives the touch controls the size and the opacity that the player chose.
class alfaMobileButtons final : public Component {
public:
    float alfa = 0.8f;
    Ref<Canvas> canvas;
    std::vector<Ref<Node>> button, image;  ///< the last image stays a little more solid

    void apply();

    COMPONENT(alfaMobileButtons, FIELDS(alfa, canvas, button, image))

private:
    void onStart() override { apply(); }
};

/// Shows or hides shadows as the settings say: those that are nodes, and those of a light on its own node.
class shadowSwitch final : public Component {
public:
    std::vector<Ref<Node>> shadow;

    void SwitchShadow();

    COMPONENT(shadowSwitch, FIELDS(shadow), OPERATIONS(SwitchShadow))

private:
    void onStart() override { SwitchShadow(); }
};

/// Stands on a level's vegetation: it lets the level's manager know it, and hides it where the save says so.
class NatureEnable final : public Component {
public:
    COMPONENT(NatureEnable)

private:
    void onEnable() override;
};

/// Shows the frames per second, in every scene until it is switched off.
class FrameRateCounter final : public Component {
public:
    Ref<Label> text;

    COMPONENT(FrameRateCounter, FIELDS(text))

private:
    void onCreate() override { node().keepAcrossScenes(); }
    void onUpdate() override;

    int frames_ = 0;
    float elapsed_ = 0;
};

}  // namespace vesk
