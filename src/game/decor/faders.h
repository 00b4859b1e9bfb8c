#pragma once

#include "engine/animation/tween.h"

namespace vesk {

/// Base of the faders that bring a picture in whenever they are enabled.
class FadeIn : public Component {
public:
    float to = 1;    ///< alpha
    float time = 2;  ///< seconds

    COMPONENT(FadeIn, FIELDS(to, time))

protected:
    void fade(Component& picture, Color& color);

private:
    Ref<Tween> fade_;
};

/// Fades its image in from nothing.
class fader final : public FadeIn {
public:
    DERIVED_COMPONENT(fader, FadeIn)

private:
    void onEnable() override;
};

/// Fades its sprite from the alpha that it has.
class faderRend final : public FadeIn {
public:
    DERIVED_COMPONENT(faderRend, FadeIn)

private:
    void onEnable() override;
};

/// Base of the black curtains, which fade once at their start.
class Curtain : public Component {
protected:
    struct Plan {
        float to, seconds;
        bool onChild = true;  ///< the image is on the first child, not on its own node
        bool removesItself = false;
    };
    explicit Curtain(Plan plan) : plan_(plan) {}

private:
    void onStart() override;
    Sequence removeAfterFade();

    Plan plan_;
};

/// Clears in two seconds, and goes.
class fader2 final : public Curtain {
public:
    fader2() : Curtain({.to = 0, .seconds = 2, .removesItself = true}) {}
    COMPONENT(fader2)
};

/// Goes to black in a second.
class fader3 final : public Curtain {
public:
    fader3() : Curtain({.to = 1, .seconds = 1}) {}
    COMPONENT(fader3)
};

/// Clears in five seconds, and goes.
class fader4 final : public Curtain {
public:
    fader4() : Curtain({.to = 0, .seconds = 5, .removesItself = true}) {}
    COMPONENT(fader4)
};

/// Clears its own image in a second.
class faderMG2 final : public Curtain {
public:
    faderMG2() : Curtain({.to = 0, .seconds = 1, .onChild = false}) {}
    COMPONENT(faderMG2)
};

/// The finale's music, which takes over from the music player.
class anim60 final : public Component {
public:
    void StartM();
    void StartAnim() {}

    COMPONENT(anim60, OPERATIONS(StartM, StartAnim))

private:
    void onCreate() override;
};

}  // namespace vesk
