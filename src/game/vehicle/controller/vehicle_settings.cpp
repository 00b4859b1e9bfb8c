/*
 * Loads the shared settings and the car list from their resource files, answers which handling
 * style applies, and switches the controls between keyboard and gamepad as the player changes
 * device.
 */
#include "game/vehicle/controller/vehicle_settings.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {

KVT_Settings::KVT_Settings(Game& game) {
    const Data file = game.resources.file("settings", "KVT_Settings");
    const Data common = file.without("touch");
    Codec<KVT_Settings>::read(*this, game.options.touch ? common.overlaid(file.at("touch")) : common,
                              {game.resources});
}

const BehaviorType* KVT_Settings::selectedBehavior() const {
    // With three styles, indices 0 to 2 count; -1 or 3 gives null, as does an override that is
    // off.
    const bool listed = behaviorSelectedIndex >= 0 && behaviorSelectedIndex < std::ssize(behaviorTypes);
    return overrideBehavior && listed ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
}

void KVT_Settings::followDevice(const Input& input) {
    const bool desktop =
        controllerType == ControllerType::Keyboard || controllerType == ControllerType::XBox360One;
    // A pointer tells nothing about which of the two is in use, so it leaves the choice alone.
    if (!desktop || input.lastSource() == Input::Source::Pointer) return;
    const auto used =
        input.lastSource() == Input::Source::Gamepad ? ControllerType::XBox360One : ControllerType::Keyboard;
    // The new type is stored before the signal goes out, so listeners already read it, and an
    // unchanged device signals nothing.
    if (std::exchange(controllerType, used) != used) OnMainControllerChanged();
}

KVT_Vehicles::KVT_Vehicles(Game& game) {
    Codec<KVT_Vehicles>::read(*this, game.resources.file("settings", "KVT_Vehicles"), {game.resources});
    if (vehicles.empty() || baseGrip.size() != vehicles.size())
        throw std::runtime_error("settings/KVT_Vehicles.yaml must list the cars, and a base grip for each");
}

}  // namespace vesk
