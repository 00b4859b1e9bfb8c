// What a chase, a tug of war and a haul add to the player's car.
#include "game/career/level/level_manager.h"
#include "game/common/scene_change.h"
#include "game/racingkit/manager/race_manager.h"
#include "game/racingkit/racers/opponent.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/driver/computer_driver.h"
#include "game/vehicle/rope/ropes.h"
#include "game/vehicle/rope/trailer.h"

namespace vesk {
namespace {

// A car that pulls a load gets half as much torque again: 200 becomes 300.
constexpr float towingBoost = 1.5f;

// The two ends are tied at child nodes named "farcop", so both models need one. The line renderer
// is reused if the car has one already, while the rope is added anew on each call. Target, ends
// and material are set before BR gets the number of points.
template <class RopeKind>
void tieTo(Node& car, Node& other, int points, float width, std::string_view material) {
    Resources& resources = car.scene().game().resources;
    LineRenderer& line = car.getOrAdd<LineRenderer>();
    line.startWidth = line.endWidth = width;
    line.materials = {resources.get<Material>(material)};
    Rope& rope = car.add<RopeKind>();
    rope.target = other;
    rope.farcopMy = car.find("farcop");
    rope.farcopSop = other.find("farcop");
    rope.skolzkMat = resources.get<PhysicMaterial>("Car_Body_AI");
    rope.BR(points);
}

}  // namespace

void GameManager::spawnPursuer(int playersCar) {
    KVT_CarControllerV3& pursuer = spawnOpponent(playersCar, opponentModel(playersCar));
    pursuer.gearShiftingDelay = 0.05f;
    // Scales what the model brings, so a stronger model also makes a stronger pursuer.
    pursuer.engineTorque *= 1.1f;
    KVT_AICarController& driver = pursuer.node().add<KVT_AICarController>();
    driver._AIType = KVT_AICarController::AIType::ChaseTarget;
    driver.detectorRadius = 200;
    driver.obstacleLayers =
        LayerMask::none().with(layerNamed(resources(), "Default")).with(layerNamed(resources(), "Ground"));
    start(StartTimer(5));
}

void GameManager::spawnTugOpponent(int playersCar) {
    Node& opponent = spawnOpponent(playersCar, opponentModel(playersCar)).node();
    NOVK::driveByComputer(opponent, node().get<NOVK::RaceManager>()->aiDifficulty);
    tieTo<RopeScript>(spawnedVehicle->node(), opponent, 6, 0.1f, "ropeMaterial");
    // The scene's name decides: the fourth mini-game balances the rival against the player, and
    // other scenes give it a fixed pull.
    start(scene().name() == scenes::miniGame(4) ? updateMG4() : updateLev45());
}

// A career level's rival pulls as hard as any; the mini-game's as hard as the player.
Sequence GameManager::updateLev45() {
    co_await vesk::seconds(1.1f);
    // Overwrites the model's own torque, whereas the player's is scaled and so keeps its upgrades
    // in proportion.
    spawnedVehicleOpp->engineTorque = 180;
    spawnedVehicle->engineTorque *= towingBoost;
    unsettleRival();
}

Sequence GameManager::updateMG4() {
    co_await vesk::seconds(1.1f);
    // The rival must be set first, from the player's torque before its boost. With 200 both end at
    // 300; in the other order the rival would get 450.
    spawnedVehicleOpp->engineTorque = spawnedVehicle->engineTorque * towingBoost;
    spawnedVehicle->engineTorque *= towingBoost;
    unsettleRival();
}

void GameManager::unsettleRival() {
    // Dereferenced without a check, so the rival must carry its OpponentControl by the time either
    // sequence gets here.
    NOVK::OpponentControl& driver = *spawnedVehicleOpp->node().get<NOVK::OpponentControl>();
    driver.accelerationSensitivity = random().range(0.94f, 0.98f);
    driver.accelerationWander = random().range(0.01f, 0.2f);
}

Sequence GameManager::Priceps() {
    co_await vesk::seconds(0.1f);
    Node& car = spawnedVehicle->node();
    const Node& hitch = *car.find("farcop");
    // The trailer starts with its origin on the car's hitch and turned the same way, so the rope
    // has next to nothing to span at first.
    Node& trailer =
        scene().instantiate(*pricep, {.position = hitch.position(), .rotation = hitch.rotation()});
    trailer.get<KVT_TruckTrailer>()->carController = spawnedVehicle;
    tieTo<RopeScriptPricep>(car, trailer, 2, 0.3f, "ropeMaterialPruz");
    spawnedVehicle->engineTorque *= towingBoost;

    CradodyMaterial& look = *car.get<CradodyMaterial>();
    // The camera distances grow before the camera is told to focus again: 6 becomes 9.
    look.TPSDistance *= 1.5f;
    look.TPSHeight *= 1.5f;
    if (const auto camera = scene().find<KVT_Camera>()) camera->AutoFocusVOID();
}

}  // namespace vesk
