#pragma once

#include "game/career/garage/garage.h"

namespace vesk {

/// A "+" button, which offers the next step of the part that its node is named for.
class buttonPlusGarage final : public Component, public PointerHandler {
public:
    Ref<SwipeGarage> SG;
    Ref<Label> textUpgradeLevel;

    void onPointerDown(const PointerEvent&) override;

    COMPONENT(buttonPlusGarage, FIELDS(SG, textUpgradeLevel))
};

/// The confirmation popup's button that buys.
class buttonBuyUpgr final : public Component {
public:
    float sec = 0.3f;  ///< until the popup is gone

    void BuyUp();

    COMPONENT(buttonBuyUpgr, FIELDS(sec), OPERATIONS(BuyUp))
};

/// Tells the confirmation popup's price, and what it is for.
class GetPriceText final : public Component {
public:
    Ref<Label> text, item;

    COMPONENT(GetPriceText, FIELDS(text, item))

private:
    void onCreate() override;
};

/// Shows how much money or RP was lacking.
class nnmm final : public Component {
public:
    bool money = false;

    COMPONENT(nnmm, FIELDS(money))

private:
    void onStart() override;
};

/// Lets a popup's button refresh the garage's balances.
class tmg final : public Component {
public:
    void UpdateMR();

    COMPONENT(tmg, OPERATIONS(UpdateMR))
};

/// Spins the podium by a drag, and lets it run out.
class KVT_MobileUIDragGarage final : public Component, public DragHandler {
public:
    Ref<Node> podium;
    float rotationSpeed = 0.3f;  ///< degrees for each pixel
    float rotationDamping = 4;   ///< what the turn of one frame loses in a second

    void onBeginDrag(const PointerEvent&) override { dragging_ = true; }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { dragging_ = false; }

    COMPONENT(KVT_MobileUIDragGarage, FIELDS(podium, rotationSpeed, rotationDamping))

private:
    void onUpdate() override;

    float spin_ = 0;  // degrees a frame
    bool dragging_ = false;
};

}  // namespace vesk
