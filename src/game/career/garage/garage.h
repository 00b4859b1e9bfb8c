#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/lighting.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/career/garage/price_list.h"

namespace vesk {

class KVT_CarSelectionExample;
class ScreenSwipe;

/// The garage: it shows the car of its swiper's page, and sells that car and its upgrades.
class SwipeGarage final : public PriceList {
public:
    /// What a confirmation popup is asking about.
    struct Purchase {
        int car;
        std::optional<CarPart> part;  ///< with none, the car itself
        int step;
        Price price;
    };

    Ref<KVT_CarSelectionExample> KVT_Selection;
    Ref<Camera> cameraM;
    Ref<SpriteRenderer> imageLight;
    Ref<Light> directionalLight;
    Color ambientColor;  ///< tints the room's light around a car that is not owned

    Ref<Label> LabelTotalMoney, LabelTotalRP;
    Ref<Node> atvG;       ///< hidden for the quad
    Ref<Label> privod44;  ///< which wheels are driven
    Ref<Node> Zamok;      ///< the lock
    Ref<Node> rootPrice, rootPlus;
    Ref<Label> costText, costTextRP;

    Ref<Slider> engineSlider, suspensionSlider, tyreSlider;
    Ref<Node> buttonPlusEngine, buttonPlusSusp, buttonPlusTyres;
    Ref<Label> textEngine, textSusp, textTyres;                 ///< the next step
    Ref<Label> textEngineFinal, textSuspFinal, textTyresFinal;  ///< the steps bought
    Ref<Label> textEnginePrice, textSuspPrice, textTyresPrice;
    Ref<Node> textEngineMax, textSuspMax, textTyresMax;

    void UpdateScreen();
    void UpdateTextMax();
    void UpdateMR();

    void CheckCarBuyed();
    void CheckCarUpgrade(CarPart part, int step);
    // Either takes the purchase that the popup showed, whatever page is showing by now.
    void CarBuyed() { settle(); }
    void CarUpgradeBuyed() { settle(); }
    const std::optional<Purchase>& pending() const { return pending_; }

    DERIVED_COMPONENT(
        SwipeGarage, PriceList,
        FIELDS(KVT_Selection, cameraM, imageLight, directionalLight, ambientColor, LabelTotalMoney,
               LabelTotalRP, atvG, privod44, Zamok, rootPrice, rootPlus, costText, costTextRP),
        FIELDS(engineSlider, suspensionSlider, tyreSlider, buttonPlusEngine, buttonPlusSusp, buttonPlusTyres,
               textEngine, textSusp, textTyres, textEngineFinal, textSuspFinal, textTyresFinal,
               textEnginePrice, textSuspPrice, textTyresPrice, textEngineMax, textSuspMax, textTyresMax),
        OPERATIONS(UpdateScreen, UpdateTextMax, UpdateMR, CheckCarBuyed, CarBuyed, CarUpgradeBuyed))

private:
    /// One part's line on the screen.
    struct Row {
        CarPart part;
        float barScale;
        Ref<Slider> bar;
        Ref<Node> plus, maximum;
        Ref<Label> next, bought, price;
        float target = 0;
    };
    struct RoomLight {
        Color ambientSky, ambientGround, zenith, horizon;
    };

    void onStart() override;
    void onLateUpdate() override;
    int shownCar() const;
    void lightUp(bool owned);
    void offer(const Purchase& purchase);
    bool affords(Price price);  ///< tells the player what is lacking
    void settle();

    Ref<ScreenSwipe> SS;
    std::vector<Row> rows_;
    float progress_ = 0;  // of the bars
    RoomLight room_;
    Ref<Tween> pulse_, dimming_;
    std::optional<Purchase> pending_;
    Ref<Node> popup_;
};

}  // namespace vesk
