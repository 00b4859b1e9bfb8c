/*
 * Runs the garage screen: it shows the car of the current page with its parts and prices, and
 * sells both. UpdateScreen redraws everything that depends on the car and sets off the light and
 * the bars, which later frames carry on. A purchase has two halves: offer keeps it in pending_ and
 * opens a popup, and settle takes it out, pays and stores it. onStart has to set SS, rows_ and
 * room_ first, as the rest relies on them.
 */
#include "game/career/garage/garage.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/career/garage/camera_pulse.h"
#include "game/career/garage/showroom.h"
#include "game/career/garage/upgrades.h"
#include "game/career/widgets/screen_swipe.h"
#include "game/common/balance.h"

namespace vesk {
namespace {

constexpr float dimLight = 0.1f, dimmingSeconds = 2;

/// Plays a balance's animation, where its label has one.
void animate(const Ref<Label>& label, const std::string& state) {
    // A missing label, animator or state just means no animation.
    const Ref<Animator> animator = label ? label->node().get<Animator>() : Ref<Animator>{};
    if (animator && animator->states.contains(state)) animator->play(state);
}

}  // namespace

void SwipeGarage::onStart() {
    SS = node().get<ScreenSwipe>();
    // The values follow the order of Row's fields. barScale brings each part to the range of its
    // bar: an engine of 140 gives 140 / 28 = 5, and a suspension of 0.5 gives 0.5 * 10 = 5.
    rows_ = {{CarPart::Engine, 1 / 28.f, engineSlider, buttonPlusEngine, textEngineMax, textEngine,
              textEngineFinal, textEnginePrice},
             {CarPart::Suspension, 10, suspensionSlider, buttonPlusSusp, textSuspMax, textSusp, textSuspFinal,
              textSuspPrice},
             {CarPart::Tyres, 10, tyreSlider, buttonPlusTyres, textTyresMax, textTyres, textTyresFinal,
              textTyresPrice}};
    const Atmosphere& air = *scene().find<Atmosphere>();
    // Kept because lightUp overwrites the atmosphere. Tinting from this copy stops the tint from
    // building up with every swipe.
    room_ = {air.ambientSky, air.ambientGround, air.zenith, air.horizon};
    animate(LabelTotalMoney, "moneyAnim");
    animate(LabelTotalRP, "rpAnim");
    UpdateScreen();
}

// Pages count from 0, but cars in the save count from 1.
int SwipeGarage::shownCar() const { return SS->currentScreen + 1; }

void SwipeGarage::UpdateScreen() {
    const int car = shownCar();
    const bool owned = prefs().getInt(pref::carOwned(car)) == 1;
    pulseCamera(*this, *cameraM, pulse_);
    UpdateTextMax();
    atvG->setActive(car != carCount);
    privod44->setText(car == 1 ? "2WD" : "4WD");
    KVT_Selection->SpawnVehicleSwipe(car - 1);
    costText->setText(fmt::format("${}", carPrice(car).money));
    costTextRP->setText(fmt::format("{} RP", carPrice(car).rp));
    Zamok->setActive(!owned);
    rootPrice->setActive(!owned);
    rootPlus->setActive(owned);
    lightUp(owned);
    progress_ = 0;
}

void SwipeGarage::lightUp(bool owned) {
    Atmosphere& air = *scene().find<Atmosphere>();
    const Color ambient = owned ? Color{} : ambientColor;
    air.ambientSky = room_.ambientSky * ambient;
    air.ambientGround = room_.ambientGround * ambient;
    // Indoors the sky is seen only in what mirrors it.
    air.zenith = owned ? room_.zenith : Color::hex(0);
    air.horizon = owned ? room_.horizon : Color::hex(0);

    // Without the stop, two tweens would write the same intensity after a quick swipe. The new one
    // sets out from the present intensity, so the light doesn't jump.
    if (dimming_) dimming_->stop();
    dimming_ =
        tweenValue(*this, directionalLight->intensity, owned ? 1 : dimLight, {.seconds = dimmingSeconds},
                   [this](float value) { imageLight->color.a = directionalLight->intensity = value; });
}

void SwipeGarage::UpdateTextMax() {
    const int car = shownCar();
    for (Row& row : rows_) {
        const int steps = boughtSteps(prefs(), row.part, car);
        const bool more = steps < upgradeSteps;
        row.bought->setText(std::to_string(steps));
        row.next->setText(std::to_string(steps + 1));
        row.next->node().setActive(more);
        row.plus->setActive(more);
        row.maximum->setActive(!more);
        // Asked only while a step is left, since steps + 1 would otherwise lie beyond
        // upgradeSteps.
        if (more) row.price->setText(fmt::format("${}", upgradePrice(car, steps + 1).money));
        row.target =
            row.barScale * (baseValue(prefs(), row.part, car) + upgradeValue(prefs(), row.part, car));
    }
}

void SwipeGarage::onLateUpdate() {
    progress_ += 3 * dt();
    // Each step starts from where the bar is now. At 60 frames a second progress_ grows by 0.05,
    // so a bar going from 0 to 10 stands at 0.5 and then at 1.45.
    for (const Row& row : rows_) row.bar->value = lerp(row.bar->value, row.target, progress_);
}

void SwipeGarage::UpdateMR() {
    LabelTotalMoney->setText(std::to_string(balance(prefs(), Currency::Money)));
    LabelTotalRP->setText(std::to_string(balance(prefs(), Currency::RP)));
}

void SwipeGarage::CheckCarBuyed() { offer({shownCar(), std::nullopt, 0, carPrice(shownCar())}); }

void SwipeGarage::CheckCarUpgrade(CarPart part, int step) {
    offer({shownCar(), part, step, upgradePrice(shownCar(), step)});
}

void SwipeGarage::offer(const Purchase& purchase) {
    // The open popup is tested first, because affords opens one of its own when the balance falls
    // short.
    if (popup_ || !affords(purchase.price)) return;
    pending_ = purchase;
    popup_ = scene().instantiate("UIRootSUREupgrade");
}

bool SwipeGarage::affords(Price price) {
    const int moneyShort = price.money - balance(prefs(), Currency::Money);
    const int rpShort = price.rp - balance(prefs(), Currency::RP);
    if (moneyShort <= 0 && rpShort <= 0) return true;
    // Only one shortage is reported, and money goes first: a price of $500 and 20 RP against $300
    // and 5 RP stores 200 and opens the money popup.
    prefs().setInt(pref::shortfall, moneyShort > 0 ? moneyShort : rpShort);
    popup_ = scene().instantiate(moneyShort > 0 ? "UIRootNOMONEY" : "UIRootNORP");
    return false;
}

void SwipeGarage::settle() {
    // Emptying pending_ at once means that a second confirmation buys nothing. The balance is
    // checked again, as it may have changed since the offer.
    const std::optional<Purchase> purchase = std::exchange(pending_, {});
    if (!purchase || !affords(purchase->price)) return;
    // Only money is taken here. The RP of a price has to be there for affords, but is not spent.
    pay(prefs(), Currency::Money, -purchase->price.money);
    if (purchase->part) {
        storeUpgrade(prefs(), *purchase->part, purchase->car, purchase->step);
        for (const auto& car : scene().findAll<UpdateUpgrade>()) car->ToPlayerTag();
        UpdateTextMax();
    } else {
        prefs().setInt(pref::carOwned(purchase->car), 1);
        // Owning the car changes the lock, the prices and the light, so the whole screen is
        // redrawn; an upgrade changes only the rows.
        UpdateScreen();
    }
    UpdateMR();
    animate(LabelTotalMoney, "moneyAnim");
    if (const auto till = node().get<AudioSource>()) till->play();
}

}  // namespace vesk
