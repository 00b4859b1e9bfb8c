/*
 * Draws the state of the player's car on the driving canvas. Once a frame, in the late update,
 * needles, labels and lamps are refreshed from the car that the scene manager names as active, so
 * a change of car needs no rewiring here. Without a car they keep their last look, but the groups
 * of the canvas still follow the display type. References to widgets may be empty, and such
 * widgets are skipped.
 */
#include "game/vehicle/controls/dashboard.h"

#include "engine/scene/game.h"
#include "game/common/level_rules.h"
#include "game/vehicle/controller/vehicle_settings.h"
#include "game/vehicle/effects/driver_avatar.h"

namespace vesk {
namespace {

constexpr float milesPerKm = 0.62f;
constexpr float hotEngine = 100, lowFuel = 10, redLineMargin = 500;
constexpr float blinkSeconds = 1;

}  // namespace

void Needle::show(float value) {
    // A value that is not finite, such as an empty tank over a zero capacity, would stick in the
    // smoothed share for good, so the needle holds its place instead.
    if (std::isfinite(value)) share_ = lerp(share_, inverseLerp(0, most, value), 14 * dt());
    // With a sweep of 270, a share of 0 stands at 135 degrees, a half at 0 and a full one at -135;
    // the arc then fills to 0.75 of its circle.
    node().setLocalEulerAngles({0, 0, sweep * (0.5f - share_)});
    if (arc) arc->fillAmount = share_ * sweep / 360;
}

void KVT_DashboardInputs::onLateUpdate() {
    const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle;
    if (!car) return;
    // The needle of a gauge that is not fitted is left alone, since the gauge around it is hidden.
    const auto show = [](Ref<Needle> needle, float value, Ref<Node> gauge = {}, bool fitted = true) {
        if (gauge) gauge->setActive(fitted);
        if (needle && fitted) needle->show(value);
    };
    show(RPMNeedle, car->engineRPM);
    show(KMHNeedle, car->speed);
    show(turboNeedle, car->turboBoost, turboGauge, car->useTurbo);
    show(NoSNeedle, car->NoS, NOSGauge, car->useNOS);
    show(heatNeedle, car->engineHeat, heatGauge, car->useEngineHeat);
    // Fuel is shown as a share of the tank, unlike the fuel lamp, which goes by the amount left.
    show(fuelNeedle, car->fuelTank / car->fuelTankCapacity, fuelGauge, car->useFuelConsumption);
}

void KVT_UIDashboardDisplay::onCreate() {
    if (const auto rules = scene().find<LevelRules>())
        displayType = rules->canStartNow ? DisplayType::Full : DisplayType::tachoOnly;
    // Only a display with the needles' component on its own node goes on updating.
    if (!node().get<KVT_DashboardInputs>()) setEnabled(false);
}

void KVT_UIDashboardDisplay::onLateUpdate() {
    showGroups();
    const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle;
    if (!car) return;
    writeLabels(*car);
    lightLamps(*car);
}

void KVT_UIDashboardDisplay::showGroups() {
    using enum DisplayType;
    // A type missing from a group's list hides it, so Off, which is in none, hides all four.
    const auto showIn = [&](const Ref<Node>& group, std::initializer_list<DisplayType> types) {
        if (group) group->setActive(std::ranges::count(types, displayType) > 0);
    };
    showIn(topButtons, {Full, TopButtonsOnly, tachoOnly});
    showIn(controllerButtons, {Full});
    showIn(gauges, {Full, tachoOnly});
    showIn(customizationMenu, {Customization});
}

void KVT_UIDashboardDisplay::writeLabels(const KVT_CarControllerV3& car) {
    const auto write = [](const Ref<Label>& label, std::string text) {
        if (label) label->text = std::move(text);
    };
    const bool miles = game().shared<KVT_Settings>().units == KVT_Settings::Units::MPH;
    const KVT_Recorder::Mode recorder = KVT_SceneManager::Instance(game()).recorder->mode;
    write(RPMLabel, fmt::format("{:04.0f}", car.engineRPM));
    write(KMHLabel, fmt::format("{:.0f}", car.speed * (miles ? milesPerKm : 1)));
    write(unitLabel, miles ? "MPH" : "KM/H");
    write(GearLabel, car.gearName());
    // The mode's number picks the text, so the order here is tied to that of the recorder's modes.
    write(recordingLabel, std::array{"", "Playing", "Recording"}[static_cast<int>(recorder)]);
}

void KVT_UIDashboardDisplay::lightLamps(const KVT_CarControllerV3& car) {
    using Side = KVT_CarControllerV3::IndicatorsOn;
    const auto light = [&](const Ref<Graphic>& lamp, bool on) {
        // The lamp fades by up to 10 a second: from 0.15 to full takes about 0.085 s.
        if (lamp) lamp->color.a = moveTowards(lamp->color.a, on ? 1 : unlitAlpha, 10 * dt());
    };
    const auto blinks = [&](Side side) {
        // Lit for the first half of each second: a timer at 1.2 gives 0.2 and is lit, one at 1.7
        // gives 0.7 and is dark. Hazard lights blink both sides together.
        return (car.indicatorsOn == side || car.indicatorsOn == Side::All) &&
               repeat(car.indicatorTimer, blinkSeconds) < blinkSeconds / 2;
    };
    light(ABS, car.ABSAct);
    light(ESP, car.ESPAct);
    light(Park, car.handbrakeInput > 0.1f);
    light(Headlights, car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn);
    light(leftIndicator, blinks(Side::Left));
    light(rightIndicator, blinks(Side::Right));
    light(heatIndicator, car.engineHeat >= hotEngine);
    light(fuelIndicator, car.fuelTank < lowFuel);
    // For a limit of 7000 the lamp comes on at 6500.
    light(rpmIndicator, car.engineRPM >= car.maxEngineRPM - redLineMargin);
}

void GearLabelAvatar::onEnable() {
    const Ref<Node> figure = scene().findNamed("Race Driver");
    const auto avatar = figure ? figure->get<AvatarDriver>() : nullptr;
    if (!avatar) return;
    avatar->gearText = node().get<Label>();
    avatar->setEnabled(true);
}

}  // namespace vesk
