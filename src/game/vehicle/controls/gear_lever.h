#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// The knob of the manual gear lever. The car takes its gear whenever it is moved.
class ManualGearShift final : public Component {
public:
    int peredacha = 0;                  ///< -1 reverse, 0 neutral, then the gears
    std::vector<Ref<Node>> poloshenie;  ///< its places for reverse, neutral, and each gear
    int startPeredacha = 0;             ///< not read

    void moveTo(Node& place);  ///< whose name is the position's number

    COMPONENT(ManualGearShift, FIELDS(peredacha, poloshenie, startPeredacha))

private:
    void onStart() override;
    void onLateUpdate() override;

    int tempgear_ = 0;  // the position that the car has taken
};

/// One spot of the lever's gate, which draws the knob to it when a finger comes in.
class ManualGears final : public Component {
public:
    Ref<ManualGearShift> kpp;
    Ref<Node> kppNewPlace;
    Ref<Node> NeutralPlace;  ///< on a spot of the neutral lane: where the knob springs back to

    COMPONENT(ManualGears, FIELDS(kpp, kppNewPlace, NeutralPlace))

private:
    void onUpdate() override;

    bool touched_ = false;
};

}  // namespace vesk
