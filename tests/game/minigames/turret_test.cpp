/*
 * Checks the turret minigame in its two settings: the valley of miniGame2, where a lost car is
 * replaced, and level59, where a miss loses the level. A test loads its scene and steps once
 * before it looks up TurretGame or TurretGun, as these belong to the loaded scene. Play is driven
 * either by input, through TestGunner or fireAt, or by setting the game's fields and calling its
 * methods directly. Results are read from the scene, its canvases and the prefs.
 */
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "game/common/balance.h"
#include "game/minigames/turret/shell.h"
#include "game/minigames/turret/turret_game.h"
#include "game/minigames/turret/turret_gun.h"
#include "game/minigames/turret/turret_screens.h"
#include "game/vehicle/effects/car_shade.h"
#include "playtest/gunner.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class Turret : public GameTest {
protected:
    Turret() { game.loadSceneNow("menu"); }

    // Gives three stars to each level from 1 to 58 but the 30th. Two stars there still let level59
    // open, while one keeps it shut.
    void unlockLevel59(int starsOfLevel30 = 2) {
        for (int level = 1; level < 59; ++level)
            game.prefs.setInt(pref::levelStars(level), level == 30 ? starsOfLevel30 : 3);
        game.loadSceneNow("level59");
        step();
    }

    /// Plays the turret level with a careful gunner, or with one that aims at nothing.
    void playLevel59(bool careful) {
        unlockLevel59();
        TestGunner gunner(game);
        TurretGun& gun = *TurretGun::of(scene);
        runUntil([&] { return gun.live(); }, 5);
        // At most 5400 frames, 90 seconds at 60 a second, in case the shells are never used up.
        for (int frame = 0; frame < 90 * 60 && gun.bulllets > 0; ++frame) {
            if (careful)
                gunner.aim();
            else if (frame % 90 == 0)
                fireAt({0.5f, 0.95f});
            step();
        }
    }

    // Takes a point as shares of the screen's width and height. The press gets a step of its own
    // before the release is posted; the release waits for the caller's next step.
    void fireAt(Vec2 share) {
        const Vec2 pixel = share * Vec2(game.shared<Screen>().size);
        game.shared<Input>().post(input_event::PointerChange{Pointer::mouse, pixel, true});
        step();
        game.shared<Input>().post(input_event::PointerChange{Pointer::mouse, pixel, false});
    }
};

TEST(TurretClock, ReadsMinutesAndRoundedSeconds) {
    // A tie goes to the even second: 59.5 becomes 60 and 10.5 becomes 10. Rounding comes before
    // the split into minutes, so 59.5 reads 01:00 and not 00:60.
    for (const auto& [left, shown] :
         {std::pair{300.f, "05:00"}, {299.f, "04:59"}, {59.5f, "01:00"}, {10.5f, "00:10"}, {0.2f, "00:00"}})
        EXPECT_EQ(TimerL::shown(left), shown) << left;
}

TEST_F(Turret, TheGameOverPaysForTenCarsAtMostAndOnlyOnce) {
    // Each car pays $100 and 10 RP, so 3 pay 300 and 30, while 12 are paid as ten.
    for (const auto& [cars, money, rp] : {std::tuple{3, 300, 30}, {12, 1000, 100}}) {
        game.loadSceneNow("miniGame2");
        // The prefs outlive the scene, so the first round's pay would otherwise count in the
        // second.
        game.prefs.setInt(pref::money, 0);
        game.prefs.setInt(pref::rp, 0);
        step();
        TurretGun::of(scene)->carsDestroyed = cars;
        TurretGame& manager = *TurretGame::of(scene);
        manager.GMO();
        run(2);
        // A second call while the first game over is under way; were it paid too, three cars would
        // bring 600.
        manager.GMO();
        ASSERT_TRUE(runUntil([&] { return manager.GameOverCanvas->active(); }, 10));
        // Time for any late second payment to arrive before the balance is read.
        run(8);
        EXPECT_EQ(balance(game.prefs, Currency::Money), money);
        EXPECT_EQ(balance(game.prefs, Currency::RP), rp);
        EXPECT_EQ(manager.RewardMoneyText->text, fmt::format("+ ${}", money));
    }
}

TEST_F(Turret, TheValleyRefillsItselfWithTheSevenModelsInTurn) {
    game.loadSceneNow("miniGame2");
    step();
    TurretGame& manager = *TurretGame::of(scene);
    ASSERT_TRUE(runUntil([&] { return manager.allCarsInScene == manager.maxCars; }, 12));
    // Goes on after the valley is full, to show that no car comes beyond the limit.
    run(3);
    EXPECT_EQ(scene.findAll<KVT_CarControllerV3>().size(), std::size_t(manager.maxCars));
    // The last of the seven indices, 0 to 6, so the next car must wrap round to 0. The count is
    // read without a step in between: carGone itself brings the replacement.
    manager.carsint = 6;
    manager.carGone();
    EXPECT_EQ(manager.carsint, 0);
    EXPECT_EQ(manager.allCarsInScene, manager.maxCars);
}

// From up on the turret a car's shadow and shade cost more than they show, so a second after it comes it has
// neither, and takes no shadow either.
TEST_F(Turret, ACarInTheValleyLosesItsShadowAndShadeASecondAfterItComes) {
    game.loadSceneNow("miniGame2");
    step();
    ASSERT_TRUE(runUntil([&] { return bool(scene.find<KVT_CarControllerV3>()); }, 5));
    const Ref<Node> car = scene.find<KVT_CarControllerV3>()->node();
    const auto parts = [&] { return car->getAllInChildren<MeshRenderer>(); };
    const auto shaded = [&] {
        return std::ranges::any_of(parts(), [](const auto& part) { return part->castShadows; }) ||
               car->getInChildren<CarShade>();
    };
    // The two runs end 0.8 and 1.2 seconds after the car was first seen, on either side of the
    // one-second mark.
    run(0.8f);
    EXPECT_TRUE(shaded());
    run(0.4f);
    EXPECT_FALSE(shaded());
    // Nor does the painter give its parts the sun's shadows, seen from anywhere.
    const Viewer near{.worldToClip = scale(Mat4(1), Vec3(1e-3f)), .position = car->position()};
    // Draw items are matched to the car by their mesh.
    std::set<const Mesh*> meshes;
    for (const auto& part : parts()) meshes.insert(part->mesh.get());
    int drawn = 0;
    // The viewer's matrix shrinks the world a thousandfold, so a car 500 units from the origin
    // still lands at 0.5, inside the clip range, and it stands at the car itself.
    for (const DrawItem& item : gather(game, near, LayerMask{}).items)
        if (meshes.contains(item.mesh)) {
            ++drawn;
            EXPECT_FALSE(item.receivesShadows);
        }
    // Without a match the loop would have checked nothing and passed.
    EXPECT_GT(drawn, 0);
}

// A shell that falls through a car meets its cabin and its body in one step.
TEST_F(Turret, AShellCountsACarOnceHoweverManyOfItsPartsItMeets) {
    game.loadSceneNow("miniGame2");
    step();
    TurretGame& manager = *TurretGame::of(scene);
    ASSERT_TRUE(runUntil([&] { return manager.allCarsInScene == manager.maxCars; }, 12));
    KVT_CarControllerV3& car = *scene.find<KVT_CarControllerV3>();
    // With its driver off and its body kinematic, the car stays under the falling shell.
    car.node().get<KVT_AICarController>()->setEnabled(false);
    car.rigid->isKinematic = true;
    const Vec3 roof = car.node().position() + axis::up;
    // The shell starts four units above the car's position and is sent to 0.2 below it, right
    // through the car.
    Node& shell = scene.instantiate(*TurretGun::of(scene)->projectile, {.position = roof + axis::up * 3.f});
    shell.lookAt(roof);
    shell.get<ProjectileMoveScript>()->fly(roof - axis::up * 1.2f, 0, 0.01f);
    run(0.5f);
    EXPECT_EQ(TurretGun::of(scene)->carsDestroyed, 1);
    EXPECT_EQ(manager.allCarsInScene, manager.maxCars);
    // Counting the cars themselves shows that a single replacement came for the one lost.
    EXPECT_EQ(scene.findAll<KVT_CarControllerV3>().size(), std::size_t(manager.maxCars));
}

// Every shell, effect, scorch, wreck and car is a root; a car's own nodes grow only by a spray for each
// ground that its wheels meet. The run ends within minutes, and the valley goes on behind the game-over
// screen.
TEST_F(Turret, TheValleyHoldsNoMoreAfterTenMinutesThanAfterFive) {
    game.loadSceneNow("miniGame2");
    step();
    scene.find<GameManagerMG2>()->StartGame();
    TestGunner gunner(game);
    // Returns the highest number of roots seen in any frame, since shells and effects come and go
    // and the last frame alone could miss them.
    const auto peakRoots = [&](float seconds) {
        std::size_t peak = 0;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            gunner.aim();
            step();
            peak = std::max(peak, scene.roots().size());
        }
        return peak;
    };
    // Four minutes to settle, the fifth measured, four more, then the tenth measured: 240 + 60 +
    // 240 + 60 seconds.
    peakRoots(240);
    const std::size_t fifthMinute = peakRoots(60);
    peakRoots(240);
    // Without a hit there would be no wrecks to pile up, and the comparison would prove little.
    EXPECT_GT(TurretGun::of(scene)->carsDestroyed, 0);
    EXPECT_LE(peakRoots(60), fifthMinute);
}

TEST_F(Turret, Level59StaysShutWhileALevelBeforeItLacksAStar) {
    unlockLevel59(1);
    run(3);
    EXPECT_TRUE(scene.findNamed("CanvasLoadLevToCompl(Clone)"));
    // No car has come either, so the level has not begun behind the notice.
    EXPECT_FALSE(scene.find<KVT_CarControllerV3>());
}

TEST_F(Turret, Level59IsWonByHittingWithEveryShellAndWritesNothing) {
    playLevel59(true);
    const Shooting59& gun = *scene.find<Shooting59>();
    // The message reads gun only if the wait fails, so the reference is not used once level60 has
    // replaced its scene.
    ASSERT_TRUE(runUntil([&] { return scene.name() == "level60"; }, 12)) << gun.carsDestroyed << " hits";
    // The next level is loaded even though its open flag stays unset.
    EXPECT_EQ(game.prefs.getInt(pref::levelOpen(60)), 0);
    EXPECT_EQ(game.prefs.getInt(pref::levelStars(59)), 0);
    EXPECT_EQ(balance(game.prefs, Currency::Money), 0);
}

TEST_F(Turret, Level59IsLostByAMiss) {
    playLevel59(false);
    run(8);
    EXPECT_EQ(scene.name(), "level59");
    EXPECT_TRUE(TurretGame::of(scene)->GameOverCanvas->active());

    // Trying again starts the level afresh.
    Node& again = *scene.findNamed("ButtonRestart");
    again.get<Button>()->onClick(again);
    // The restarted scene has the same name, so the hidden canvas is what shows the restart;
    // TurretGame is looked up anew at each check, as the old one may be gone.
    EXPECT_TRUE(runUntil([&] { return !TurretGame::of(scene)->GameOverCanvas->active(); }, 10));
    EXPECT_EQ(scene.name(), "level59");
}

}  // namespace
}  // namespace vesk
