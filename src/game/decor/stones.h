#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace vesk {

/// On a trigger below a stone: drops the stone a while after the player has come onto it.
class stoneL47 final : public Component {
public:
    float waitingTime = 0;  ///< seconds

    COMPONENT(stoneL47, FIELDS(waitingTime))

private:
    void onTriggerEnter(Collider& other) override;
};

/// On a trigger below a stone: lets the stone sink under the player, and rise again afterwards.
class stoneL47_2 final : public Component {
public:
    COMPONENT(stoneL47_2)

private:
    void onStart() override { tempY = node().parent()->position().y; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    float tempY = 0;
};

/// A stone that bobs.
class stoneL47_3 final : public Component {
public:
    float i = 0;  ///< m, up or down; less than 0.1 is drawn anew

    COMPONENT(stoneL47_3, FIELDS(i))

private:
    void onStart() override;
};

}  // namespace vesk
