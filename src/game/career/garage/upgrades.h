#pragma once

#include "engine/platform/preferences.h"
#include "game/common/car_identity.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// A part's stored base value, or what its bought steps add to that.
float baseValue(const Preferences& prefs, CarPart part, int car, float fallback = 0);
float upgradeValue(const Preferences& prefs, CarPart part, int car);

int boughtSteps(const Preferences& prefs, CarPart part, int car);
/// What a step holds once bought: a tenth of the base, as a whole number for the engine.
Preference boughtStep(const Preferences& prefs, CarPart part, int car);
void storeUpgrade(Preferences& prefs, CarPart part, int car, int step);

/// Fits the bought engine and springs to the player's car, and to those in the garage.
class UpdateUpgrade final : public CarIdentity {
public:
    Ref<Node> brakeLight;  ///< the quad's, which stays lit in the garage

    void ToPlayerTag();

    DERIVED_COMPONENT(UpdateUpgrade, CarIdentity, FIELDS(brakeLight), OPERATIONS(ToPlayerTag))

private:
    /// The car as its template has it.
    struct Stock {
        float torque, travel;
        Vec3 centreOfMass;
    };

    void onStart() override { start(check()); }
    Sequence check();

    std::optional<Stock> stock_;
};

}  // namespace vesk
