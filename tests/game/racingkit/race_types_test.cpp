/*
 * Plays a short race of each type by its own rule, then full grids of sixteen on two tracks, and
 * checks laps, ranks, knockouts and records. The table of cases pairs a type's name with a play
 * function; RunByTheirOwnRule builds the KitRace, hands it to that function and afterwards looks
 * for the results screen. An ASSERT leaves only the function that it stands in, so the check of
 * the results still runs after a play function has given up. The time limits count game seconds
 * and stop a race that never gets there.
 */
#include "engine/input/input.h"
#include "engine/scene/course.h"
#include "game/racingkit/racers/drift_points.h"
#include "game/racingkit/racers/opponent.h"
#include "game/racingkit/racers/ranking.h"
#include "kit_race.h"

namespace vesk::NOVK {
namespace {

int knockedOut(KitRace& test) {
    return static_cast<int>(
        std::ranges::count_if(test.racers(), [](const auto& racer) { return racer->knockedOut; }));
}

/// The computer drives for the player, against opponents who are wary of any bend of so many degrees.
void startAgainstCrawlers(KitRace& test, float wariness) {
    test.startWithComputerAtTheWheel();
    // The player is skipped, so that the car which the computer drives for the player keeps its
    // own angle while the others slow down.
    for (const auto& racer : test.racers())
        if (!isPlayer(racer->node())) racer->node().get<OpponentControl>()->cautionAngle = wariness;
}

void circuit(KitRace& test) {
    test.startWithComputerAtTheWheel();
    EXPECT_TRUE(test.runUntil([&] { return test.player().lap == 2; }, 60));
    EXPECT_GT(test.player().totalTimeCounter, 30) << "crossing the line from the grid is no lap";
    EXPECT_TRUE(test.runUntil([&] { return test.shows("Final Lap!"); }, 4));
    ASSERT_TRUE(test.reaches(RaceState::Complete, 60));
    // The lap is the one under way, not the number done: 2 after one lap, and 3 once both laps of
    // this race are driven.
    EXPECT_EQ(test.player().lap, 3);
    // The player is in this list too, and passes because both comparisons are then false.
    for (const auto& other : test.racers())
        EXPECT_EQ(other->rank < test.player().rank, other->totalTimeCounter < test.player().totalTimeCounter);
}

void lapKnockout(KitRace& test) {
    // One racer goes out on each lap, so two laps bring three racers down to one; the last check
    // counts those two.
    EXPECT_EQ(test.race.totalLaps, 2);
    startAgainstCrawlers(test, 22);
    ASSERT_TRUE(test.runUntil([&] { return knockedOut(test) > 0; }, 80));
    // The ranks are read at the moment of the first knockout: the second car has just begun lap 2,
    // and the third is out while still on lap 1.
    const auto& ranks = test.scene.find<RankManager>()->racerRanks;
    EXPECT_EQ(ranks[1].racer->lap, 2);
    EXPECT_EQ(ranks[2].racer->lap, 1);
    EXPECT_TRUE(ranks[2].racer->knockedOut);
    ASSERT_TRUE(test.reaches(RaceState::Complete, 60));
    EXPECT_EQ(knockedOut(test), 2);
}

void timeTrial(KitRace& test) {
    // The case asks for two opponents, as all cases do, but a time trial leaves them out.
    EXPECT_EQ(test.racers().size(), 1u);
    EXPECT_TRUE(test.shows("Auto Drive..."));
    test.startWithComputerAtTheWheel();
    EXPECT_GT(AnyVehicle(test.player().node()).speed(), 80) << "the start is a flying one";
    // Lap 4 is past the two laps asked for, which shows that this type does not end by laps.
    ASSERT_TRUE(test.runUntil([&] { return test.player().lap == 4; }, 130));
    EXPECT_FALSE(test.player().finishedRace);
    EXPECT_EQ(test.game.prefs.getFloat("BestTimeFloatkitCircuit"), test.player().bestLapCounter);
    // The wait stops as soon as the lap changes, so the text gets one more step to follow.
    test.step();
    EXPECT_TRUE(test.shows("Best " + test.player().bestLapTime));
}

void speedTrap(KitRace& test) {
    test.startWithComputerAtTheWheel();
    ASSERT_TRUE(test.reaches(RaceState::Complete, 120));
    test.run(5);
    // The record is a sum over six passes, so dividing by 6 gives the mean speed; sums from 450 to
    // 1050 are accepted.
    EXPECT_NEAR(test.player().speedRecord / 6, 125, 50) << "three traps, twice";
    // Equal sums are passed over, since speed alone gives them no order; this leaves out the
    // player's own entry as well.
    for (const auto& other : test.racers())
        if (other->speedRecord != test.player().speedRecord) {
            EXPECT_EQ(other->rank<test.player().rank, other->speedRecord> test.player().speedRecord);
        }
    EXPECT_TRUE(test.shows(fmt::format("You [{} KMH]", test.player().speedRecord)));
}

void checkpoints(KitRace& test) {
    test.startWithComputerAtTheWheel();
    Statistics& parked = *test.racers().at(1);
    // A car that cannot move reaches no checkpoint, so it must go out just when its first
    // allowance of time is spent.
    AnyVehicle(parked.node()).setControllable(false);
    ASSERT_TRUE(test.runUntil([&] { return parked.knockedOut; }, 30));
    EXPECT_NEAR(parked.totalTimeCounter, test.race.initialCheckpointTime, 0.1f);
    EXPECT_TRUE(test.shows("CP 1/8"));
    ASSERT_TRUE(test.reaches(RaceState::Complete, 120));
    EXPECT_EQ(test.player().checkpoint, 8);
    EXPECT_GT(test.game.prefs.getFloat("BestTimeFloatkitCircuit"), 30) << "a lap's time, not the time left";
}

void elimination(KitRace& test) {
    startAgainstCrawlers(test, 15);
    // Stops half a second short of the first elimination; the run of one second below then ends
    // half a second past it. Last place is noted in between, before the knockout can change it.
    test.run(test.race.eliminationTime - 0.5f);
    EXPECT_EQ(knockedOut(test), 0);
    const Ref<Statistics> last = test.race.GetLastPlace();
    test.run(1);
    EXPECT_TRUE(last->knockedOut);
    ASSERT_TRUE(test.reaches(RaceState::Complete, test.race.eliminationTime + 4));
    EXPECT_EQ(test.player().rank, 1);
    EXPECT_EQ(knockedOut(test), 2);
}

/// Throws the car round the track by the keys.
void drift(KitRace& test) {
    test.start();
    const Route& route = *test.scene.find<Course>()->route;
    Node& car = test.player().node();
    const RigidBody& body = *car.get<RigidBody>();
    const auto hold = [&](Key key, bool down) {
        test.game.shared<Input>().post(input_event::KeyChange{key, down});
    };
    // The bound on the clock ends the loop if the race never does, and the assertion after it then
    // fails.
    while (test.race._raceState == RaceState::Racing && test.game.clock.time < 90) {
        const Vec3 aim = route.at(route.nearest(car.position()) + 18).position - car.position();
        // The car's turn rate, in degrees a second, is taken off at a fifth, so that the steering
        // eases before the car points at its aim. With 10 degrees to go at 50 degrees a second,
        // the error is 10 - 10 = 0 and neither key is held.
        const float error =
            signedAngle(flat(car.forward()), flat(aim), axis::up) - degrees(body.angularVelocity().y) / 5;
        hold(Key::Right, error > 2);
        hold(Key::Left, error < -2);
        hold(Key::Up, length(body.velocity()) < 21);
        test.run(0.1f);
    }
    ASSERT_EQ(test.race._raceState, RaceState::Complete);
    EXPECT_NEAR(test.player().totalTimeCounter, test.race.driftTimeLimit, 0.1f);
    const float points = car.get<DriftPointController>()->totalDriftPoints;
    EXPECT_GT(points, 0);
    // Counts the thresholds reached: gold points pass all three and give rank 4 - 3 = 1, bronze
    // alone gives 3, and no medal gives 4.
    const int medals = (points >= test.race.goldDriftPoints) + (points >= test.race.silverDriftPoints) +
                       (points >= test.race.bronzeDriftPoints);
    EXPECT_EQ(test.player().rank, 4 - medals);
    EXPECT_EQ(static_cast<bool>(test.scene.findNamed("BronzeMedal")), medals == 1);
}

struct Case {
    const char* type;
    void (*play)(KitRace&);
};

class RaceTypes : public testing::TestWithParam<Case> {};

TEST_P(RaceTypes, RunByTheirOwnRule) {
    KitRace test({.type = GetParam().type, .opponents = 2, .laps = 2});
    GetParam().play(test);
    test.step();
    EXPECT_EQ(test.shows("RESULTS"), test.race._raceType != RaceType::TimeTrial);
}

// The type's name also becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kit, RaceTypes,
                         testing::Values(Case{"Circuit", circuit}, Case{"LapKnockout", lapKnockout},
                                         Case{"TimeTrial", timeTrial}, Case{"SpeedTrap", speedTrap},
                                         Case{"Checkpoints", checkpoints}, Case{"Elimination", elimination},
                                         Case{"Drift", drift}),
                         [](const auto& each) { return each.param.type; });

class FullGrid : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(FullGrid, FinishesThreeLaps) {
    const auto [track, seed] = GetParam();
    KitRace test({.opponents = 15,
                  .laps = 3,
                  .vehicle = "Motorbike",
                  .track = track,
                  .seed = static_cast<std::uint64_t>(seed)});
    test.startWithComputerAtTheWheel();
    const auto racers = test.racers();
    ASSERT_EQ(racers.size(), 16u);
    EXPECT_TRUE(test.runUntil(
        [&] { return std::ranges::all_of(racers, [](const auto& racer) { return racer->lap == 4; }); }, 180));
}

// Range leaves out its end, so the seeds are 1 to 10, and two tracks make twenty races.
INSTANTIATE_TEST_SUITE_P(Kit, FullGrid,
                         testing::Combine(testing::Values("kitCircuit", "kitRally"), testing::Range(1, 11)));

}  // namespace
}  // namespace vesk::NOVK
