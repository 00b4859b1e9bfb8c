/*
 * Prepares a level in two stages. The first fills what the level shares with the rest of the game:
 * the sun's heading, the pause flags and the ground table. The component then switches itself off
 * unless the picker is wanted at once, so the second stage, which brings up the car picker, waits
 * until something enables it. In a scene without an intro, a small helper does that a second after
 * the start.
 */
#include "game/career/level/level_manager.h"

#include "engine/render/camera.h"
#include "game/common/animation_settings.h"
#include "game/common/music.h"
#include "game/vehicle/controller/ground_materials.h"

namespace vesk {

void GameManager::onCreate() {
    if (tugOfWar) stopMusic(game());
    ensureAnimationSettings(scene());
    setGrounds();
    SpawnPoint = scene().findTagged("SpawnPoint");
    if (const Ref<Node> sun = scene().findTagged("Sun")) {
        const Vec3 angles = sun->eulerAngles();
        // The x and z angles are kept, so the light falls just as steeply but from a new side in
        // each run.
        sun->setEulerAngles({angles.x, random().range(0, 360), angles.z});
    }
    // What a pause in an earlier level left behind must not restart this one, or free its car.
    prefs().setInt(pref::carHeldByPause, 0);
    prefs().setInt(pref::difficultyChanged, 0);
    if (!StartGarNow) setEnabled(false);
}

void GameManager::onStart() {
    // A tempDriverOnline of 0 or more means that a car is already picked; -1 means none.
    if (!Tutorial && tempDriverOnline < 0) scene().instantiate("CanvasStartGarage");
    // Without a checkpoint node in the scene the level starts with all its stars, so stars()
    // returns 3 from here on.
    if (!scene().findTagged("checkCheckpoint")) awardAllStars();
}

void GameManager::setGrounds() {
    KVT_GroundMaterials& grounds = game().shared<KVT_GroundMaterials>();
    // The third argument is added to the forward grip: with the default values grass gets 0.8
    // forward and 0.7 sideways, and dirt 0.5 and 1. The table is shared by the whole game, so a
    // level has to write its own values over those of the level before.
    const auto setGrip = [&](int index, float forward, float moreSideways) {
        grounds.SetForwardStiffness(index, forward);
        grounds.SetSidewaysStiffness(index, forward + moreSideways);
    };
    setGrip(ground::asphalt, asfaltGrip, 0);
    setGrip(ground::grass, grassGrip, -0.1f);
    setGrip(ground::sand, sandGrip, 0.5f);
    setGrip(ground::dirt, dirtGrip, dirtGripSide);
    setGrip(ground::hardSand, hardSandGrip, -0.2f);
    setGrip(ground::hardSandDark, hardSandDarkGrip, 0.1f);

    grounds.SetGlubina(ground::sand, glubinaSand);
    grounds.SetGlubina(ground::dirt, glubinaDirt);
    grounds.SetGlubina(ground::hardSand, glubinahardSandGrip);

    grounds.SetDamp(ground::sand, dampSand);
    grounds.SetDamp(ground::dirt, dampDirt);
    grounds.SetDamp(ground::hardSand, damphardSandGrip);
    grounds.SetDamp(ground::hardSandDark, damphardSandDarkGrip);
}

// The conditional yields the flag itself, not a copy, so the assignment lands on the first one
// still unset. A fourth call sets checkpoint3 again and changes nothing.
void GameManager::CheckCheckpoints() {
    (!checkpoint1 ? checkpoint1 : !checkpoint2 ? checkpoint2 : checkpoint3) = true;
}

// Numbers count from 1, as in SpawnPcar; one outside the list, negative ones included, is answered
// with false instead of being read.
bool GameManager::CheckCar(int number) const {
    return number >= 0 && number < std::ssize(CarEnable) && CarEnable[number];
}

void InstatiateGarage::onStart() {
    after(1, [this] { GameManager::of(scene())->setEnabled(true); });
}

void farClipPlane::onCreate() {
    if (const auto level = GameManager::of(scene())) node().get<Camera>()->farClip = level->cameraFar;
}

}  // namespace vesk
