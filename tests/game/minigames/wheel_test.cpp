/*
 * Tests the prize wheel from its sector arithmetic up to whole spins played in the loaded scene,
 * and then the texts of the timed rewards. The plain functions are checked with fixed numbers. The
 * scene tests share a fixture that loads the game on construction. There a spin goes through
 * TurnWheel, the wait for the wheel to stop and settle(), which must leave the game manager idle
 * before the next spin can begin.
 */
#include <numeric>

#include "engine/core/random.h"
#include "game/minigames/wheel/raid.h"
#include "game/minigames/wheel/reward_panels.h"
#include "game/minigames/wheel/spin_game.h"
#include "game/minigames/wheel/timed_rewards.h"
#include "game/minigames/wheel/wheel.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Wheel, SectorsShareTheCircleEvenly) {
    EXPECT_THAT(sectorAngles(8), ElementsAre(45, 90, 135, 180, 225, 270, 315, 360));
    // A count that 360 does not divide still closes the circle.
    EXPECT_FLOAT_EQ(sectorAngles(7).back(), 360);
}

// The shares lie end to end and a draw on a border belongs to the sector below it. The weights
// 100, 100 and 200 end at 100, 200 and 400, so 100 still gives sector 0 and 100.5 gives sector 1.
TEST(Wheel, ADrawPicksTheSectorWhoseShareHoldsIt) {
    const std::vector<float> weights{100, 100, 200};
    const std::vector<std::pair<float, int>> cases{{1, 0},   {100, 0},    {100.5f, 1},
                                                   {200, 1}, {200.5f, 2}, {400, 2}};
    for (const auto& [draw, sector] : cases) EXPECT_EQ(pickSector(weights, draw), sector) << draw;
}

class SpinGame : public GameTest {
protected:
    SpinGame() { open(); }

    void open() {
        game.loadSceneNow("miniGame5");
        step();
    }
    // Looked up on every call because open() loads the scene again, and a reference kept from
    // before would belong to the earlier load.
    WheelManager& wheel() { return *scene.find<WheelManager>(); }

    /// Plays out what the sector gave, as a player would: strikes the first building of a raid, collects
    /// spins.
    void settle(const WheelSector& sector) {
        const UIGlobal& ui = *scene.find<UIGlobal>();
        if (ui.MAPPanel->active()) {
            run(2.5f);
            scene.find<RandomVillage>()->LaunchFight(0);
            run(5);
            ui.MAPPanel->setActive(false);
        } else if (const Ref<Node> spins = ui.Panels.at(3); spins->active()) {
            run(1);
            spins->get<Spins>()->SendForCalculate();
        }
        // Sectors that open neither panel need no action and come straight to this wait. A failed
        // assertion here leaves only settle(), not the test that called it.
        ASSERT_TRUE(runUntil([&] { return !scene.find<GameManagerGM5>()->busy(); }, 3)) << sector.Label;
    }
};

TEST_F(SpinGame, SectorsComeUpByTheirWeightsAndThePointerRestsOnTheOneThatPays) {
    WheelManager& wheel = this->wheel();
    std::vector<float> weights;
    for (const WheelSector& sector : wheel.Sectors) weights.push_back(sector.Probability);
    // The float start value matters: with a plain 0 the sum would be kept as an int and cut off at
    // each addition.
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);

    constexpr int draws = 100'000;
    std::vector<int> counts(weights.size());
    // The fixed seed gives the same counts on each run. Over 100,000 draws a share strays by a
    // standard deviation of at most 0.0016, so the tolerance of 0.005 is about three of them.
    Random random(7);
    for (int i = 0; i < draws; ++i) ++counts.at(drawSector(weights, random));
    for (std::size_t i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(counts[i] / float(draws), weights[i] / sum, 0.005f) << "sector " << i + 1;

    // Straight above the centre, where the pointer stands, lies the sector that the wheel rests at.
    const std::vector<float> angles = sectorAngles(static_cast<int>(wheel.Sectors.size()));
    const Vec3 centre = wheel.Circle->position();
    for (std::size_t rests = 0; rests < angles.size(); ++rests) {
        wheel.Circle->setLocalEulerAngles({0, 0, angles[rests] + WheelManager::extraTurns});
        std::size_t highest = 0;
        for (std::size_t i = 0; i < wheel.Sectors.size(); ++i)
            if (wheel.Sectors[i].EntrySector->node().position().y >
                wheel.Sectors[highest].EntrySector->node().position().y)
                highest = i;
        EXPECT_EQ(highest, rests);
        // Being highest is not enough, since with eight sectors one could hang almost 22.5 degrees
        // aside and still be the highest. Its x must also match the centre.
        EXPECT_NEAR(wheel.Sectors[rests].EntrySector->node().position().x, centre.x, 1);
    }
}

TEST_F(SpinGame, StandsUprightUntilItIsLeft) {
    EXPECT_EQ(game.shared<Device>().orientation, Device::Orientation::Portrait);
    game.loadSceneNow("menu");
    step();
    EXPECT_EQ(game.shared<Device>().orientation, Device::Orientation::Landscape);
}

// The chest is held open by a finger, so its play script spins again after it.
TEST_F(SpinGame, AfterEverySectorTheWheelSpinsAgain) {
    run(1);
    std::set<std::string> seen;
    // The chest never enters the set, hence one fewer. The count relies on the other sectors
    // having labels that differ.
    const std::size_t kinds = wheel().Sectors.size() - 1;
    for (int spin = 0; spin < 80 && seen.size() < kinds; ++spin) {
        // Bound afresh for each spin, because the chest branch reloads the scene and must not
        // touch this reference afterwards.
        WheelManager& wheel = this->wheel();
        // Each spin is paid for here, so the loop cannot stall for want of attempts.
        wheel.addAttempts(1);
        wheel.TurnWheel(true);
        ASSERT_TRUE(wheel._isStarted) << "after " << fmt::format("{}", fmt::join(seen, ", "));
        // The final sector is read only once the click flag has dropped, when the spin is over.
        ASSERT_TRUE(runUntil([&] { return !wheel.isClicked; }, 6));
        const WheelSector sector = wheel.Sectors.at(wheel._finalSector);
        if (sector.Label == "CHEST") {
            open();
            continue;
        }
        settle(sector);
        seen.insert(sector.Label);
    }
    EXPECT_EQ(seen.size(), kinds);
}

// Prizes that no sector brings today: bonus spins without an offer, and a shield, which guards nothing.
TEST_F(SpinGame, ShowsAmountsWholeAndTheSpareBonusesOnlyCloseTheirPanels) {
    // The fixture has already opened the scene, so it is opened again after the sum is stored, and
    // the UI is looked up only after that.
    game.prefs.setInt("PlayerMoney", 1'250'000);
    open();
    UIGlobal& ui = *scene.find<UIGlobal>();
    EXPECT_EQ(ui.label(1)->shown(), "1250000");

    const Ref<Node> spins = ui.Panels.at(3);
    spins->setActive(true);
    step();
    EXPECT_EQ(ui.label(2)->shown(), "x10");
    spins->get<Spins>()->SendForCalculate();
    EXPECT_EQ(wheel().popitok, 20);

    const Ref<Node> shield = ui.node().find("PanelShield");
    ASSERT_TRUE(shield);
    shield->setActive(true);
    run(0.5f);
    shield->get<Shield>()->SendForCalculate();
    EXPECT_FALSE(shield->active());
    EXPECT_FALSE(scene.find<GameManagerGM5>()->busy());
}

TEST(TimedRewards, CountdownsAndStoredMoments) {
    // Part seconds round up, so 59.2 becomes a full minute. The days appear only from 86400 on:
    // 90061 is 86400 + 3600 + 60 + 1.
    const std::vector<std::pair<float, std::string>> countdowns{{0, "00:00:00"},
                                                                {59.2f, "00:01:00"},
                                                                {3599, "00:59:59"},
                                                                {86399, "23:59:59"},
                                                                {90061, "01 days 01:01:01"}};
    for (const auto& [seconds, text] : countdowns) EXPECT_EQ(countdownText(seconds), text);

    const auto moment = WallClock::from_time_t(1'780'000'000) + std::chrono::milliseconds(250);
    // The fraction has seven digits, so 250 ms is written as 2500000.
    EXPECT_EQ(roundTripText(moment), "2026-05-28T20:26:40.2500000Z");
    EXPECT_EQ(parseRoundTrip(roundTripText(moment)), moment);
    // A date without a time is refused, and so is a time with an offset in place of the Z.
    for (const char* junk : {"", "yesterday", "2026-05-28", "2026-05-28T20:26:40.25+03:00"})
        EXPECT_FALSE(parseRoundTrip(junk)) << junk;
}

}  // namespace
}  // namespace vesk
