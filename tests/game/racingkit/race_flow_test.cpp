/*
 * Plays the racing kit's parts together, from the racing line and race setup through pausing,
 * recovery and messages to replay, ghost, drift scores and wheel dust. Most tests build a KitRace,
 * start it, bring about one situation by moving cars, placing walls or setting fields, and let
 * game time run before they look. Many of the waits sit just before and just after a limit, so
 * changing a delay in the kit means changing them too.
 */
#include "engine/audio/mixer.h"
#include "engine/render/particle_system.h"
#include "game/racingkit/audio/race_sound.h"
#include "game/racingkit/race/circuit.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/replay/replay.h"
#include "game/racingkit/vehicles/motorbike.h"
#include "game/vehicle/controller/spawn.h"
#include "kit_race.h"

namespace vesk::NOVK {
namespace {

bool logged(const Game& game, std::string_view part) {
    return std::ranges::any_of(
        game.log.recent(), [&](const Log::Line& line) { return line.text.find(part) != std::string::npos; });
}

TEST_F(GameTest, ARacingLinePassesItsNodesInNumberOrderAndGoesRoundAgain) {
    // The path tool counts "000", "001"...; hand-made paths say "Path1" ... "Path10", and 10 comes after 9.
    for (const auto& names :
         {std::array{"000", "001", "002", "003"}, std::array{"Path1", "Path2", "Path3", "Path10"}}) {
        // The children are listed out of order on purpose. Sorted by number they form a square
        // with sides of 10, closed to a length of 40.
        const auto& line =
            *spawn(fmt::format(R"({{WaypointCircuit: {{}}, children: [{{name: "{2}", position: [10, 0, 10]}},
            {{name: "{0}"}}, {{name: "{1}", position: [0, 0, 10]}}, {{name: "{3}", position: [10, 0, 0]}}]}})",
                               names[0], names[1], names[2], names[3]))
                 .get<WaypointCircuit>();
        EXPECT_EQ(line.Length, 40) << names[3];
        // Distances wrap both ways: 50 is 10 past the start, and -10 is the same place as 30, the
        // fourth node.
        for (const auto& [along, place] :
             std::map<float, Vec3>{{0, {}}, {20, {10, 0, 10}}, {40, {}}, {50, {0, 0, 10}}, {-10, {10, 0, 0}}})
            EXPECT_LT(distance(line.GetRoutePosition(along), place), 1e-4f) << names[3] << " " << along;
    }
}

TEST_F(GameTest, WithAnEmptyPathAnOpponentDrivesStraightOn) {
    // The box is 1 m high and centred at -0.5, so its top is the ground at height 0.
    spawn("{position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}");
    spawn("{RaceManager: {pathContainer: Path}, children: [{name: Path, WaypointCircuit: {}}]}");
    // Turned by 90 degrees the car faces along x, so straight on means that x grows while z stays
    // near 0.
    Node& car = KVT::SpawnKVT(game, "tiguan", {}, fromEuler({0, 90, 0}),
                              {.controllable = true, .engineRunning = true})
                    .node();
    driveByComputer(car, AiDifficulty::Hard);
    run(8);
    EXPECT_TRUE(logged(game, "needs two nodes"));
    EXPECT_GT(car.position().x, 40);
    EXPECT_LT(std::abs(car.position().z), 4);
}

TEST_F(GameTest, WithNoListOfNamesOpponentsGoByTheirVehicles) {
    spawn(
        R"({RaceManager: {playerCar: PlayerVehicles/Hatch, opponentCars: [kitOpponent], spawnpointContainer: Grid, opponentNames: none},
              InputManager: {}, children: [{name: Grid, children: [{name: A}, {name: B, position: [5, 0, 0]}]}]})");
    run(0.2f);
    EXPECT_TRUE(logged(game, "Names not found!"));
    EXPECT_EQ(scene.findAll<Statistics>().back()->racerDetails.racerName, "kitOpponent");
}

TEST(KitSetup, StoredFiguresAreFittedToTheTrackAndThePlayerAlwaysHasARow) {
    KitRace test({.opponents = INT_MAX, .laps = -3});
    // The track holds 16 racers with the player among them, so the huge figure is cut to 15
    // opponents.
    EXPECT_EQ(test.racers().size(), 16u);
    EXPECT_EQ(test.race.totalLaps, 1);
    EXPECT_TRUE(logged(test.game, "cannot serve -3 laps"));
    test.run(1);
    // The player is last of 16, the place most easily dropped from a shortened list, and must
    // still be shown.
    EXPECT_EQ(test.player().rank, 16);
    EXPECT_TRUE(test.shows("You"));
}

TEST(KitSetup, TheStoredVehicleIsNeverAPath) {
    for (const char* vehicle : {"../cars/CHR", "/etc/passwd", ""}) {
        KitRace test({.vehicle = vehicle});
        // Without racers there is no player either, so this test must not call player(). The exit
        // button has to be there all the same.
        EXPECT_TRUE(test.racers().empty()) << vehicle;
        EXPECT_TRUE(test.scene.findNamed("ButtonExit"));
    }
}

TEST(KitRaceFlow, LeavingAPausedRaceRestoresTimeAndSound) {
    KitRace test({});
    // Stored after the race has loaded, so the 0.5 at the end shows that leaving brings back the
    // saved volume.
    test.game.prefs.setFloat(kitPref::masterVolume, 0.5f);
    test.race.PauseRace();
    EXPECT_EQ(test.game.clock.timeScale, 1) << "there is no pause on the grid";
    test.start();
    test.race.PauseRace();
    // Neither figure is negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(test.game.clock.timeScale + test.game.shared<Mixer>().volume, 0);
    test.game.loadSceneNow("provingGround");
    EXPECT_EQ(test.game.clock.timeScale, 1);
    EXPECT_EQ(test.game.shared<Mixer>().volume, 0.5f);
}

TEST(KitRaceFlow, ACarOnItsRoofIsPutBackAndPassedThroughForAWhile) {
    KitRace test({.opponents = 0});
    test.start();
    Node& car = test.player().node();
    car.setPose(car.position() + axis::up * 1.6f, fromEuler({0, 0, 180}));
    // At 4.8 seconds the car still lies on its roof and at 5.3 it must stand, which brackets a
    // delay of about 5 seconds.
    test.run(4.8f);
    EXPECT_LT(car.up().y, 0);
    test.run(0.5f);
    EXPECT_GT(car.up().y, 0.95f);
    // While others can pass through the car its body collider is on another layer than its node;
    // three seconds later they match again.
    EXPECT_NE(car.find("ColliderBody")->layer, car.layer);
    test.run(3);
    EXPECT_EQ(car.find("ColliderBody")->layer, car.layer);
}

TEST(KitRaceFlow, AnOpponentBacksAwayFromAWall) {
    KitRace test({.opponents = 1});
    Node& car = test.racers().front()->node();
    // The wall is placed before the start, 3 m ahead of the car, so the opponent meets it as soon
    // as it pulls away.
    test.spawn("{BoxCollider: {size: [30, 4, 1]}}").setPosition(car.position() + car.forward() * 3.f);
    test.start();
    ASSERT_TRUE(test.runUntil([&] { return car.get<OpponentControl>()->reverse; }, 6));
    test.run(2);
    EXPECT_LT(car.get<RigidBody>()->localVelocity().z, -2);
}

TEST(KitRaceFlow, MessagesThatWaitComeNewestFirst) {
    KitRace test({});
    test.start();
    for (const char* info : {"Alpha", "Beta", "Gamma"}) test.screens().ShowRaceInfo(info, 1, {});
    // Alpha is shown at once and the other two wait. Gamma came last, so it goes before Beta.
    for (const char* info : {"Alpha", "Gamma", "Beta"})
        EXPECT_TRUE(test.runUntil([&] { return test.shows(info); }, 3)) << info;
}

TEST_F(GameTest, ARandomTrackIsFoundEvenWhereThereIsOnlyOne) {
    auto& sound = *spawn("SoundManager: {backgroundMusic: [beep], playMode: Random}").get<SoundManager>();
    step();
    sound.NewRandomTrack();
    // With a single track a search for one that differs from the last would never end, so the same
    // index must be accepted.
    EXPECT_EQ(sound.lastIndex, 0);
}

TEST(KitVehicles, TheGearsHoldAtAnySpeedAndTheBikesBrakeLightWorks) {
    KitRace test({.opponents = 0, .vehicle = "Motorbike"});
    test.start();
    // Takes the controls away, so that the brake value set below is not overwritten by the
    // player's input.
    test.race.DisableRacerInput(test.player().node());
    auto& bike = *test.player().node().get<Motorbike_Controller>();
    bike.topSpeed = 900;
    bike.enableNitro = false;
    test.step();
    test.step();
    bike.node().get<RigidBody>()->setVelocity(bike.node().forward() * 90.f);
    test.run(0.4f);
    // Gears count from 0, so the top one is one less than their number and the index must not run
    // past it.
    EXPECT_EQ(bike.currentGear, bike.numberOfGears - 1);
    // The two values lie on either side of 0.3, where the light comes on.
    for (const float brake : {0.25f, 0.35f}) {
        bike.brakeInput = brake;
        test.run(0.05f);
        EXPECT_EQ(bike.brakelightGroup->active(), brake > 0.3f);
    }
}

TEST(KitReplay, PutsEachRacerWhereItWasAtAnySpeed) {
    KitRace test({.opponents = 3, .vehicle = "Motorbike"});
    test.startWithComputerAtTheWheel();
    ReplayManager& replay = *test.scene.find<ReplayManager>();
    const auto racers = test.racers();
    std::map<int, std::vector<Vec3>> places;  // by the number of steps taken
    const auto note = [&] {
        // The recorder's frame count is the key. If the condition is asked again before a new
        // frame is stored, the first places noted are kept.
        auto& now = places[static_cast<int>(replay.racers.front().vehicleState.size())];
        if (now.empty())
            for (const auto& racer : racers) now.push_back(racer->node().get<RigidBody>()->position());
        return test.race._raceState == RaceState::Complete;
    };
    ASSERT_TRUE(test.runUntil(note, 70));

    replay.ViewReplay();
    for (const int speed : {1, 4, -2}) {
        replay.AdjustPlaybackSpeed(speed);
        test.run(5);
        // At normal speed the step has been simulated on from the frame.
        const auto& expected = places.at(replay.CurrentFrame + (speed == 1));
        for (std::size_t i = 0; i < racers.size(); ++i)
            EXPECT_LT(distance(racers[i]->node().get<RigidBody>()->position(), expected[i]), 0.1f) << speed;
    }
    // Rewinds far past the beginning: the playback must stop at frame 0 and fall back to normal
    // speed.
    replay.AdjustPlaybackSpeed(-5000);
    ASSERT_TRUE(test.runUntil([&] { return replay.PlaybackSpeed == 1; }, 1));
    EXPECT_EQ(replay.CurrentFrame, 0);
}

TEST(KitGhost, DrivesTheBestLapAndThenGoes) {
    KitRace test({.type = "TimeTrial", .vehicle = "Motorbike"});
    test.startWithComputerAtTheWheel();
    Statistics& player = test.player();
    const auto driveTo = [&](int lap, float seconds) {
        return test.runUntil([&] { return player.lap == lap && player.lapTimeCounter >= seconds; }, 120);
    };
    ASSERT_TRUE(driveTo(1, 15));
    // Noted 15 seconds into the first lap, to be compared with the ghost 15 seconds into the
    // third.
    const Vec3 place = player.node().position();
    const float lean = player.node().get<Motorbike_Controller>()->lean;
    ASSERT_TRUE(driveTo(2, 0));
    const Ref<Node> firstGhost = test.race.activeGhostCar;
    player.prevLapCounter = player.bestLapCounter;  // a lap exactly as fast as the best
    player.CheckForBestTime();
    test.run(0.1f);
    // A tie is no new best, so the ghost on the track must stay the same object.
    EXPECT_TRUE(firstGhost && test.race.activeGhostCar == firstGhost);
    // Makes the computer drive the second lap more slowly. The first then stays the best, and the
    // ghost of the third lap still drives it.
    player.node().get<OpponentControl>()->cautionAngle = 20;
    ASSERT_TRUE(driveTo(3, 15));
    ASSERT_GT(player.prevLapCounter, player.bestLapCounter + 3);

    const Ref<Node> ghost = test.race.activeGhostCar;
    EXPECT_LT(distance(ghost->position(), place), 2);
    EXPECT_NEAR(ghost->get<Motorbike_Controller>()->lean, lean, 2);
    // The ghost carries no statistics, so it does not count as a racer.
    EXPECT_EQ(test.racers().size(), 1u);
    ASSERT_TRUE(driveTo(3, player.bestLapCounter + 0.2f));
    // Once the best lap's time has run out the ghost is destroyed, which empties this handle.
    EXPECT_FALSE(ghost);
}

TEST(KitDrifts, AreBankedWithTheirMultiplierOrLostInACrash) {
    KitRace test({.type = "Drift"});
    test.start();
    Node& car = test.player().node();
    // With the vehicle switched off, only the test sets the car's speed.
    car.get<KitVehicle>()->setEnabled(false);
    auto& scorer = *car.get<DriftPointController>();
    const auto slide = [&](float seconds) {
        scorer.drifting = true;
        // The condition is always false, so it serves to set the velocity again at each check
        // until the time is up.
        test.runUntil([&] { return car.get<RigidBody>()->setVelocity(car.forward() * 8.f), false; }, seconds);
        scorer.drifting = false;
    };
    slide(5.2f);
    test.run(2.9f);
    // Points are banked only after about 3 seconds without a drift: not yet at 2.9, but done at
    // 3.2.
    EXPECT_EQ(scorer.totalDriftPoints, 0);
    test.run(0.3f);
    // The slide of 5.2 seconds earns 2600 points, and the multiplier of 2 makes 5200.
    EXPECT_NEAR(scorer.totalDriftPoints, 2 * 2600, 20);

    slide(1);
    test.spawn("{BoxCollider: {size: [8, 4, 1]}}").setPosition(car.position() + car.forward() * 3.5f);
    // The near face of the wall is 3 m from the car's centre. The slide covers up to 2.4 m, enough
    // for the nose to hit.
    slide(0.3f);
    EXPECT_TRUE(test.shows("Drift Failed!"));
    test.run(4);
    EXPECT_NEAR(scorer.totalDriftPoints, 2 * 2600, 20);
}

TEST(KitWheels, OnlyATyreWithASkidSoundRaisesDustOffTheRoadAndItsSoundStartsAgain) {
    KitRace test({.type = "TimeTrial", .vehicle = "Hatch", .track = "kitRally"});
    test.startWithComputerAtTheWheel();
    Node& car = test.player().node();
    const auto dust = [&](const char* wheel) {
        std::size_t particles = 0;
        for (const auto& child : car.find(wheel)->children())
            if (const auto smoke = child->get<ParticleSystem>()) particles += smoke->count();
        return particles;
    };
    std::map<std::string, std::size_t> most;
    test.runUntil(
        [&] {
            // Keeps the highest count for each wheel, because particles die and the last moment
            // alone might show none. The condition returns false so that the full 20 seconds are
            // watched.
            for (const char* wheel : {"AxleFL", "AxleFR", "AxleRL", "AxleRR"})
                most[wheel] = std::max(most[wheel], dust(wheel));
            return false;
        },
        20);
    EXPECT_GT(most["AxleRR"], 0u);
    EXPECT_EQ(most["AxleFL"] + most["AxleFR"] + most["AxleRL"], 0u);

    AudioSource& skid = *car.find("AxleRR")->get<AudioSource>();
    skid.stop();
    test.step();
    // Nothing here plays the sound again, so the wheel itself must restart it within one step.
    EXPECT_TRUE(skid.isPlaying());
}

}  // namespace
}  // namespace vesk::NOVK
