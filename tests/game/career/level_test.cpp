/*
 * Plays career levels and checks the pay, saved records, wrecks, spawning, upgrades, delayed
 * changes and vegetation, and how the timer writes a time. The level tests load a scene, mostly
 * through open(), and spawn a car by its number. They then step the game and read the GameManager,
 * the scene's components or the saved preferences. Preferences that a level reads while it starts
 * have to be set before it is opened.
 */
#include "engine/render/instanced_renderer.h"
#include "engine/render/terrain.h"
#include "game/career/garage/upgrades.h"
#include "game/career/level/finish_lines.h"
#include "game/career/level/result_screen.h"
#include "game/career/level/timer.h"
#include "game/common/balance.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/camera/wreck_camera.h"
#include "game/vehicle/controller/car.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/effects/driver_seat.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// The mean of the ground's colour, red, green and blue from 0 to 3, at the feet of the level's vegetation.
float groundUnderVegetation(const Scene& scene, Node& vegetation) {
    const Terrain& terrain = *scene.find<Terrain>();
    const Texture& colors = *terrain.data->colors;
    float sum = 0;
    int feet = 0;
    for (const auto& stand : vegetation.getAllInChildren<InstancedRenderer>())
        for (const Instance& placed : stand->instances->items) {
            // The place is turned into a share of the terrain's size and then into a texel: 64 m
            // into 256 m of ground, on a texture 512 wide, gives texel 128.
            const glm::ivec2 texel = terrain.placeOf(stand->node().position() + placed.position) /
                                     terrain.data->size * Vec2(colors.size());
            const Color ground = colors.get(texel.x, texel.y);
            sum += ground.r + ground.g + ground.b;
            ++feet;
        }
    // With no plants at all the result is 0 instead of a division by zero.
    return sum / static_cast<float>(std::max(feet, 1));
}

class Level : public GameTest {
protected:
    Level() { game.loadSceneNow("menu"); }

    GameManager& open(const std::string& name) {
        game.loadSceneNow(name);
        // The level gets one step to start up before its manager is handed out.
        step();
        return *GameManager::of(scene);
    }

    double secondsToWin(const std::string& name) {
        GameManager& level = open(name);
        level.SpawnPcar("1");
        TestDriver driver(game);
        const double start = game.clock.time;
        // Gives up after 7200 frames. A run that has not finished by then fails the check below,
        // though its time is still returned.
        for (int frame = 0; frame < 120 * 60 && !level.ended; ++frame) {
            driver.drive();
            step();
        }
        driver.letGo();
        EXPECT_TRUE(scene.find<FinishEnter>()->finished);
        // Measured on the game's clock, so the speed of the machine running the test does not
        // count.
        return game.clock.time - start;
    }
};

TEST_F(Level, ThePayHalvesWithEachReplayAndThenStops) {
    GameManager& level = open("level1");
    // An odd sum shows that halving drops the fraction: 1001 gives 500, 250 and 125, and the fifth
    // result pays nothing. The balance thus grows to 1001, 1501, 1751 and 1876 and stays there.
    level.MoneyForLevel = 1001;
    level.RPForLevel = 50;
    for (const auto& [text, total] : {std::pair{"+ $1001", 1001},
                                      {"+ $500", 1501},
                                      {"+ $250", 1751},
                                      {"+ $125", 1876},
                                      {"+ $ 0", 1876}}) {
        // Each new result screen counts as one more finish of the level and pays out by itself.
        Node& result = scene.instantiate("CanvasFinish");
        step();
        EXPECT_EQ(result.getInChildren<finishMoneyRP>()->labelMoney->text, text);
        EXPECT_EQ(balance(game.prefs, Currency::Money), total);
        // These points are paid with the first finish only, so the balance stays at 50 through the
        // replays.
        EXPECT_EQ(balance(game.prefs, Currency::RP), 50);
    }
}

TEST_F(Level, AWreckLosesItsDriverAndTheCameraCirclesIt) {
    open("level1").SpawnPcar("1");
    step();
    auto& car = *scene.findTagged<KVT_CarControllerV3>("Player");
    // A reference to the node itself, which turns false once the node is destroyed.
    const Ref<Node> seated = car.node().getInChildren<removeDriver>()->driver;
    ASSERT_TRUE(seated);
    car.start(car.VZR(true));
    run(4);
    EXPECT_FALSE(seated);
    const Material& paint = *car.node().get<CradodyMaterial>()->materialCarpaint;
    EXPECT_EQ(paint.color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(paint.gloss + paint.metal, 0);
    EXPECT_FALSE(scene.findTagged("PlayerCamera"));
    circleWreck(car.node());  // as a drowning after the blast would
    step();
    // The wreck already has its circling camera, so asking again must not add a second one.
    EXPECT_EQ(scene.findAll<KVT_CameraWaterEnter>().size(), 1u);
}

TEST_F(Level, AWorseRunLowersNeitherTheStarsNorAHardRecord) {
    // The better result is saved before the level opens, so finishing has something to overwrite.
    game.prefs.setInt(pref::levelStars(2), 2);
    game.prefs.setString(pref::levelDifficulty(2), "Hard");
    open("level2").CheckCheckpoints();
    scene.find<FinishEnter>()->SetLevC();
    EXPECT_EQ(game.prefs.getInt(pref::levelStars(2)), 2);
    EXPECT_EQ(game.prefs.getString(pref::levelDifficulty(2)), "Hard");
    // The worse run still counts as a finish and opens the next level.
    EXPECT_EQ(game.prefs.getInt(pref::levelOpen(3)), 1);
}

TEST_F(Level, ANumberThatIsNoCarSpawnsNothing) {
    GameManager& level = open("level1");
    // One number below the range, one above it and a text that is no number; each logs one error.
    for (const char* number : {"0", "10", "car"}) level.SpawnPcar(number);
    EXPECT_EQ(game.log.takeErrors().size(), 3u);
    EXPECT_FALSE(scene.find<KVT_CarControllerV3>());
}

TEST_F(Level, OneEngineUpgradeShowsOnTheStopwatch) {
    // The stock run has to come first, because the upgrade stays in the preferences. The second
    // call opens the level afresh, so its car is spawned with the upgrade.
    const double stock = secondsToWin("level4");
    storeUpgrade(game.prefs, CarPart::Engine, 1, 1);
    EXPECT_LT(secondsToWin("level4"), stock - 1);
}

TEST_F(Level, TheLevelWaitsWhileTheRatingPromptIsOpen) {
    open("level1");
    Node& prompt = scene.instantiate("RatePopupCanvas");
    step();
    // Game time stands still, but steps still run, which is how the prompt's removal can set it
    // going again.
    EXPECT_EQ(game.clock.timeScale, 0);
    prompt.destroy();
    step();
    EXPECT_EQ(game.clock.timeScale, 1);
}

TEST_F(Level, TheQuadStartsAMetreBackAndItsRivalAMetreOn) {
    const GameManager& level = open("level45");
    // Both places are copied before the spawn, and the vehicles are compared with them afterwards.
    const Vec3 player = level.SpawnPoint->position(), rival = scene.findTagged("SpawnPointCPU")->position();
    GameManager::of(scene)->SpawnPcar("9");
    EXPECT_NEAR(distance(level.spawnedVehicle->node().position(), player - axis::forward), 0, 1e-3f);
    EXPECT_NEAR(distance(level.spawnedVehicleOpp->node().position(), rival + axis::forward), 0, 1e-3f);
}

TEST_F(Level, TheTugOfWarRivalGetsItsTorqueAfterASecond) {
    GameManager& level = open("level45");
    level.SpawnPcar("1");
    run(1);
    // Read just before the change is due. The 0.2 s that follow carry the game past it, and a
    // torque of 200 would then be 300.
    const float players = level.spawnedVehicle->engineTorque;
    run(0.2f);
    EXPECT_FLOAT_EQ(level.spawnedVehicle->engineTorque, players * 1.5f);
    EXPECT_FLOAT_EQ(level.spawnedVehicleOpp->engineTorque, 180);
}

TEST_F(Level, ATrailerMovesTheCameraBackAndUpByHalf) {
    GameManager& level = open("level7");
    level.SpawnPcar("1");
    const CradodyMaterial& look = *level.spawnedVehicle->node().get<CradodyMaterial>();
    // Read straight after the spawn, before the trailer has its effect; look refers to the live
    // component, so the later reads see the new values. A distance of 6 would become 9.
    const float distance = look.TPSDistance, height = look.TPSHeight;
    run(0.2f);
    EXPECT_FLOAT_EQ(look.TPSDistance, distance * 1.5f);
    EXPECT_FLOAT_EQ(look.TPSHeight, height * 1.5f);
}

TEST_F(Level, AChaseWithStartLightsMakesItsClockAfterFiveSeconds) {
    GameManager& level = open("level8");
    level.SpawnPcar("1");
    const auto clocks = [&] { return scene.findAll<Timer>().size(); };
    // The two checks stand on either side of the fifth second, at 4.9 and 5.1.
    run(4.9f);
    EXPECT_EQ(clocks(), 0u);
    run(0.2f);
    EXPECT_EQ(clocks(), 1u);
}

TEST_F(Level, TheVegetationHidesWhereTheSaveSaysSo) {
    for (const bool hidden : {false, true}) {
        game.prefs.setInt(pref::vegetationOff, hidden);
        // The level is loaded again in each round, because the setting is applied while it starts.
        const GameManager& level = open("level1");
        ASSERT_TRUE(level.Nature);
        EXPECT_EQ(level.Nature->name(), "Vegetation");
        EXPECT_NE(level.Nature->activeSelf(), hidden);
    }
}

TEST_F(Level, TheGroundTakesNoShadeFromHiddenVegetation) {
    std::array<float, 2> ground{};
    for (const bool hidden : {false, true}) {
        // As the settings' switch leaves it, before the level is loaded the usual way.
        game.prefs.setInt(pref::vegetationOff, hidden);
        game.loadScene("level3");
        // Unlike loadSceneNow, this load goes on over several steps, so the manager can be fetched
        // only once it is done.
        ASSERT_TRUE(runUntil([&] { return !game.loadingScene(); }, 10));
        ground[hidden] = groundUnderVegetation(scene, *GameManager::of(scene)->Nature);
    }
    // Hidden plants must still be found by the search for their feet: with none the mean would be
    // 0 and this would fail. Ground free of their shade has to be more than 5% brighter.
    EXPECT_GT(ground[true], ground[false] * 1.05f);
}

TEST(Timer, ShowsThePartsThatItIsAskedFor) {
    Timer timer;
    EXPECT_EQ(timer.FormatSeconds(75.5f), "00:01:15.500");
    timer.timerFormat.hours = timer.timerFormat.milliseconds = timer.leadingZero.minutes = false;
    // 307 seconds are 5 minutes and 7 seconds. The minutes lose their leading zero while the
    // seconds keep theirs.
    EXPECT_EQ(timer.FormatSeconds(307), "5:07");
    timer.timerType = Timer::TimerType::CountUpInfinite;
    // One day, one hour, one minute and 1.25 seconds: 86400 + 3600 + 60 + 1.25. This type shows
    // the hours and milliseconds even though they were switched off above.
    EXPECT_EQ(timer.FormatSeconds(90061.25f), "001:01:01:.01.250");
}

}  // namespace
}  // namespace vesk
