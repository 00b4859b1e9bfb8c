#pragma once

#include "engine/scene/scene.h"

namespace vesk {

/// Removes its node after a while.
class DestroySec final : public Component {
public:
    int sec = 0;

    void Destr(int wholeSeconds) { node().destroyAfter(wholeSeconds); }
    void DestrNow() { node().destroy(); }

    COMPONENT(DestroySec, FIELDS(sec), OPERATIONS(Destr, DestrNow))

private:
    void onStart() override { Destr(sec); }
};

/// Closes the popup that it is on, also while the game's time stands still.
class DestroyRootGameobject final : public Component {
public:
    float sec = 0.3f;

    Sequence DestrS() {
        co_await realSeconds(sec);
        node().root().destroy();
    }
    void BuyNow() {}  ///< a popup's buy button, which sells nothing yet

    COMPONENT(DestroyRootGameobject, FIELDS(sec), OPERATIONS(DestrS, BuyNow))
};

/// Hides its node again a while after each time it is shown.
class DisableSec final : public Component {
public:
    float sec = 0;

    COMPONENT(DisableSec, FIELDS(sec))

private:
    void onEnable() override {
        after(sec, [this] { node().setActive(false); });
    }
};

/// Of all the nodes that carry one, only the newest stays.
class DestroyLikeThis final : public Component {
public:
    COMPONENT(DestroyLikeThis)

private:
    void onCreate() override {
        if (node().doomed()) return;
        for (const auto& other : scene().findAll<DestroyLikeThis>())
            if (other.get() != this) other->node().destroy();
    }
};

/// Starts its node hidden.
class resto final : public Component {
public:
    COMPONENT(resto)

private:
    void onCreate() override { node().setActive(false); }
};

}  // namespace vesk
