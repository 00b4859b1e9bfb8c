/*
 * Tests the rewards of the lane game as plain functions, then plays the road itself in the
 * miniGame1 scene. The fixture's constructor loads the scene and finds the GameController, but
 * each test calls StartGame itself, so it can change the controller's settings first.
 */
#include "engine/input/input.h"
#include "game/minigames/lanes/lane_road.h"
#include "game/minigames/lanes/road_props.h"
#include "support/game_test.h"

namespace vesk {
namespace {

TEST(LaneRewards, AreCappedByDistance) {
    struct Case {
        int scoring, money, rp;
        std::string shown;
    };
    // The rows fit whole-number division by 12 for money and by 23 for RP, capped at 1000 and 100:
    // 2300 / 23 is just 100, while 2323 / 23 = 101 is cut to 100. Likewise 12012 / 12 = 1001 pays
    // 1000. From 1000 on, the distance is shown in kilometres without trailing zeros.
    const Case cases[] = {
        {0, 0, 0, "0 m"},
        {999, 83, 43, "999 m"},
        {1000, 83, 43, "1 km"},
        {2300, 191, 100, "2.3 km"},
        {2322, 193, 100, "2.322 km"},
        {2323, 193, 100, "2.323 km"},
        {12011, 1000, 100, "12.011 km"},
        {12012, 1000, 100, "12.012 km"},
        {50000, 1000, 100, "50 km"},
    };
    for (const Case& each : cases) {
        const LaneReward reward = laneReward(each.scoring);
        EXPECT_EQ(reward.money, each.money) << each.scoring;
        EXPECT_EQ(reward.rp, each.rp) << each.scoring;
        EXPECT_EQ(laneDistance(each.scoring), each.shown);
    }
}

class LaneRoad : public GameTest {
protected:
    LaneRoad() {
        game.loadSceneNow("miniGame1");
        run(0.5f);
        road = scene.find<GameController>();
    }
    // The point is given as a share of the screen, with y growing upwards. A frame runs between
    // press and release, so that the press is seen on its own.
    void tap(Vec2 share) {
        const Vec2 at = share * Vec2(game.options.size);
        game.shared<Input>().post(input_event::PointerChange{0, at, true});
        step();
        game.shared<Input>().post(input_event::PointerChange{0, at, false});
        run(0.1f);
    }

    Ref<GameController> road;
};

TEST_F(LaneRoad, TouchChangesLaneOncePerTapAndOnlyLow) {
    road->startWait = 100;  // nothing in the way
    road->StartGame();
    run(0.4f);
    tap({0.8f, 0.8f});  // the upper half
    run(0.6f);
    EXPECT_EQ(road->CurrentPosition, 0);
    tap({0.8f, 0.2f});
    run(0.6f);
    EXPECT_EQ(road->CurrentPosition, 1);
    EXPECT_NEAR(scene.findNamed("Car")->position().x, 2.1f, 0.01f);
    tap({0.8f, 0.2f});
    // The car is already in the outermost lane, so another tap to the right changes nothing.
    EXPECT_EQ(road->CurrentPosition, 1);
    tap({0.2f, 0.2f});
    tap({0.2f, 0.2f});
    run(0.6f);
    // Two taps in quick succession both count, taking the car from 1 through 0 to -1.
    EXPECT_EQ(road->CurrentPosition, -1);
}

TEST_F(LaneRoad, EverySpawnQuickensTheClockAndTheCrashPaysOnce) {
    road->StartGame();
    ASSERT_TRUE(runUntil([&] { return road->IsGameOver; }, 60));
    EXPECT_GT(game.clock.timeScale, 1);
    const int paid = game.prefs.getInt("PlayerMoney");
    // The purse starts empty, so after the crash it holds exactly the one reward.
    EXPECT_EQ(paid, laneReward(road->scoring).money);
    // A second call after the crash must leave the balance as it was.
    road->GameOver();
    run(4);
    EXPECT_EQ(game.prefs.getInt("PlayerMoney"), paid);
    EXPECT_TRUE(scene.findNamed("CanvasGameOver"));

    game.loadSceneNow("minigames");
    run(0.1f);
    // Leaving must reset the clock, or the next scene would run at the quickened pace.
    EXPECT_EQ(game.clock.timeScale, 1);
}

// Ten minutes of a car that nothing can hit, on a road that keeps its pace: what comes also goes.
TEST_F(LaneRoad, KeepsNoMoreThingsAsTimeGoesOn) {
    scene.find<PlayerController>()->destroy();
    road->IncreaseInTimeSpeed = 0;
    road->StartGame();
    run(300);
    const std::size_t halfway = scene.nodeCount();
    run(300);
    // The count rises and falls as things come and go, so up to a tenth more is allowed. The score
    // shows that the road really ran for the whole time.
    EXPECT_LT(scene.nodeCount(), halfway * 11 / 10);
    EXPECT_GT(road->scoring, 5900);
}

}  // namespace
}  // namespace vesk
