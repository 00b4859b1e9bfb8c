// Bringing the player, the camera and any opponent into the level.
#include "engine/core/text.h"
#include "game/career/level/intro_flight.h"
#include "game/career/level/level_manager.h"
#include "game/decor/shakes.h"
#include "game/racingkit/racers/opponent.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/spawn.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {
namespace {

/// The quad starts a metre further back, and its opponent a metre further on.
Vec3 startingGap(int playersCar) { return playersCar == 9 ? axis::forward : Vec3(0); }

// Car 7 gets the opponent's texture whatever the number, and so does opponent number 6, unless the
// player has car 3. The rest are tinted: black against car 3, grey against others. The number is
// the level's OpponentNumber, even where the model was picked at random.
void paintAsOpponent(const CradodyMaterial& look, int playersCar, int opponentNumber) {
    Material& paint = *look.materialCarpaint;
    if (playersCar == 7 || (playersCar != 3 && opponentNumber == 6))
        paint.texture = look.textureOpp;
    else
        paint.color = playersCar == 3 ? Color{0, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

}  // namespace

// The order matters here: the intro's camera goes before the player's own arrives, and the
// player's car must exist before the camera, an opponent or the trailer can refer to it. Car
// numbers start at 1. Text that is no number becomes 0 and is refused with the other bad numbers.
void GameManager::SpawnPcar(std::string number) {
    const int car = parseNumber<int>(number).value_or(0);
    if (car < 1 || car > carCount) return log().error("there is no car '{}'", number);
    if (decided(game())) return;  // a car picked in the frame that decided the level comes too late

    removeIntroCamera(scene());
    if (!tugOfWar) spawnCamera();
    scene().instantiate("Canvas_Fader");
    spawnPlayer(car);
    // If canStartNow is already set, the player drives off at once, and neither opponents nor
    // start lights are brought in.
    if (race && !canStartNow) spawnRival(car);
    // A tug of war has not spawned a camera above, so there may be none to aim.
    if (const Ref<CarCamera> camera = scene().find<CarCamera>()) camera->SetTarget(*spawnedVehicle);

    if (chaseCar && !canStartNow) spawnPursuer(car);
    if (tugOfWar && !canStartNow) spawnTugOpponent(car);
    if (enablePricep) start(Priceps());
    if (!canStartNow) start(StartSvetofor());
    if (useTimer) start(StartTimer(1));
    // Listeners find the player's car in place, but the lights follow 0.1 s later and the timer's
    // canvas a second later.
    onSpawned(node());
}

void GameManager::spawnCamera() {
    Node& camera = scene().instantiate("KVTCamera");
    if (useShakeCamera) camera.add<ShakeCam>();
}

void GameManager::spawnPlayer(int number) {
    // The list counts from 0, so car 9 is entry 8. Its gap is subtracted here and added for the
    // opponent, which puts the two 2 m further apart than the spawn points are.
    spawnedVehicle = KVT::SpawnKVT(game(), game().shared<KVT_Vehicles>().vehicles.at(number - 1),
                                   SpawnPoint->position() - startingGap(number), SpawnPoint->rotation(),
                                   {.asPlayer = true, .controllable = canStartNow, .engineRunning = true});
    spawnedVehicle->node().setTag("Player");
    spawnedVehicle->isCarChase = chaseCar;
    if (ComDown)
        spawnedVehicle->COM->setLocalPosition(spawnedVehicle->COM->localPosition() - axis::up * 0.2f);
}

// Here playersCar counts from 1 but model from 0. The player's car affects the gap and the paint;
// model alone decides what is spawned.
KVT_CarControllerV3& GameManager::spawnOpponent(int playersCar, int model) {
    const Node& place = *scene().findTagged("SpawnPointCPU");
    KVT_CarControllerV3& opponent =
        KVT::SpawnKVT(game(), game().shared<KVT_Vehicles>().vehicles.at(model),
                      place.position() + startingGap(playersCar), place.rotation(), {.engineRunning = true});
    paintAsOpponent(*opponent.node().get<CradodyMaterial>(), playersCar, OpponentNumber);
    opponent.node().setTag("Opponent");
    opponent.useDamage = false;
    spawnedVehicleOpp = opponent;
    return opponent;
}

void GameManager::spawnRival(int playersCar) {
    // A random driver takes precedence over useNewDriver. Otherwise a player in car 5 meets model
    // 4, which is the same car, or with useNewDriver the model at OpponentNumber, already one less
    // than its car's number.
    const int model = useRandomDriver ? random().range(0, carCount) : opponentModel(playersCar);
    const bool easy = game().shared<KVT_Settings>().urovenSl == KVT_Settings::UrovenSl::Easy;
    NOVK::driveByComputer(spawnOpponent(playersCar, model).node(),
                          easy ? NOVK::AiDifficulty::Meduim : NOVK::AiDifficulty::Hard);
}

Sequence GameManager::StartSvetofor() {
    // The namespace is spelled out because the member called seconds, the level's time, hides the
    // function here.
    co_await vesk::seconds(0.1f);
    scene().instantiate("CanvasStartSvetofor");
}

Sequence GameManager::StartTimer(float delay) {
    co_await vesk::seconds(delay);
    scene().instantiate("CanvasTimer");
}

}  // namespace vesk
