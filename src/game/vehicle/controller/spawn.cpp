/*
 * Creates cars from templates and sets them up for a player or for others, and changes the shared
 * driving settings. The setters store the new value before they announce it, so whoever listens
 * reads the new one.
 */
#include "game/vehicle/controller/spawn.h"

#include "engine/scene/game.h"

namespace vesk::KVT {

KVT_CarControllerV3& SpawnKVT(Game& game, std::string_view vehicle, Vec3 position, Quat rotation,
                              Spawning how) {
    KVT_SceneManager& manager = KVT_SceneManager::Instance(game);
    Node& node = game.scene.instantiate(vehicle, {.position = position, .rotation = rotation});
    node.setActive(true);
    // The template must carry this component on its top node, as the pointer is used unchecked.
    KVT_CarControllerV3& car = *node.get<KVT_CarControllerV3>();
    car.canControl = how.controllable;
    // Registered without the optional arguments, so `canControl` stands as just set and the engine
    // is left to the next line.
    if (how.asPlayer) manager.RegisterPlayer(car);
    how.engineRunning ? car.StartEngine(true) : car.KillEngine();
    return car;
}

void SetMobileController(Game& game, KVT_Settings::MobileController type) {
    game.shared<KVT_Settings>().mobileController = type;
    game.log.info("Mobile Controller has been changed to {}", enumName(type));
}

void SetController(Game& game, KVT_Settings::ControllerType type) {
    KVT_Settings& settings = game.shared<KVT_Settings>();
    settings.controllerType = type;
    settings.OnMainControllerChanged();
    game.log.info("Main Controller has been changed to {}", static_cast<int>(type));
}

void SetBehavior(Game& game, int index) {
    KVT_Settings& settings = game.shared<KVT_Settings>();
    settings.overrideBehavior = true;
    settings.behaviorSelectedIndex = index;
    settings.OnBehaviorChanged();
}

}  // namespace vesk::KVT
