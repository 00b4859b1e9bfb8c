#pragma once

#include "engine/ui/label.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

/// A needle that turns clockwise with a value, and the arc that fills behind it.
class Needle final : public Component {
public:
    float most = 1;     ///< the value at the end of the scale
    float sweep = 270;  ///< degrees from end to end, with the middle at the top
    Ref<Image> arc;

    void show(float value);

    COMPONENT(Needle, FIELDS(most, sweep, arc))

private:
    float share_ = 0;
};

/// Turns the dashboard's needles, and shows the gauges of what the player's car has.
class KVT_DashboardInputs final : public Component {
public:
    Ref<Needle> RPMNeedle, KMHNeedle, turboNeedle, NoSNeedle, heatNeedle, fuelNeedle;
    Ref<Node> turboGauge, NOSGauge, heatGauge, fuelGauge;

    COMPONENT(KVT_DashboardInputs, FIELDS(RPMNeedle, KMHNeedle, turboNeedle, NoSNeedle, heatNeedle,
                                          fuelNeedle, turboGauge, NOSGauge, heatGauge, fuelGauge))

private:
    void onLateUpdate() override;
};

/// Shows the parts of the driving canvas that its type asks for, and keeps the labels and lamps true.
class KVT_UIDashboardDisplay final : public CarDashboard {
public:
    Ref<Node> topButtons, controllerButtons, gauges, customizationMenu;
    Ref<Label> RPMLabel, KMHLabel, unitLabel, GearLabel, recordingLabel;
    /// Each lamp has its colour in the data, and is dimmed while it is off.
    Ref<Graphic> ABS, ESP, Park, Headlights, leftIndicator, rightIndicator;
    Ref<Graphic> heatIndicator, fuelIndicator, rpmIndicator;
    float unlitAlpha = 0.15f;

    void SetDisplayType(DisplayType type) { displayType = type; }

    DERIVED_COMPONENT(KVT_UIDashboardDisplay, CarDashboard,
                      FIELDS(topButtons, controllerButtons, gauges, customizationMenu, RPMLabel, KMHLabel,
                             unitLabel, GearLabel, recordingLabel, ABS, ESP, Park, Headlights, leftIndicator,
                             rightIndicator, heatIndicator, fuelIndicator, rpmIndicator, unlitAlpha),
                      OPERATIONS(SetDisplayType))

private:
    void onCreate() override;
    void onLateUpdate() override;
    void showGroups();
    void writeLabels(const KVT_CarControllerV3& car);
    void lightLamps(const KVT_CarControllerV3& car);
};

/// On the gear label: has the driver's figure reach for the lever whenever the label changes.
class GearLabelAvatar final : public Component {
public:
    COMPONENT(GearLabelAvatar)

private:
    void onEnable() override;
};

}  // namespace vesk
