/*
 * Tests the random player itself: the same seed must give the same run, and a screen without a way
 * out must be reported. The runs go through playFresh, which starts each on an empty scratch
 * folder, so that no save or cache of one run can sway the next.
 */
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

MonkeyRun playFresh(Options options, std::uint64_t seed, float seconds,
                    std::vector<std::string> scenes = {}) {
    const ScratchFolder scratch;
    // The seed goes to the game as well as to the monkey, since a replay needs both to make the
    // same picks.
    options.seed = seed;
    options.saveFolder = scratch.path() / "save";
    options.cacheFolder = scratch.path() / "cache";
    Player player(options);
    MonkeyRun run = playMonkey(player, seed, seconds, std::move(scenes));
    player.quit();
    return run;
}

TEST(Monkey, ASeedPlaysTheSameGameAgain) {
    const MonkeyRun first = playFresh(defaultOptions(), 5, 90), second = playFresh(defaultOptions(), 5, 90);
    // Two runs that went nowhere would be equal too, so the run must have got about.
    EXPECT_GT(first.scenes.size(), 2u);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.scenes, second.scenes);
    EXPECT_EQ(first.digest, second.digest);
}

// Rivals come to the online race and leave at random moments; each seed replays them as well, and the one who
// stays in the race sees its result checked.
TEST(Monkey, ASeedBringsTheSameRivalsToTheOnlineRace) {
    const std::vector<std::string> online{"miniGame6"};
    int results = 0;
    for (const std::uint64_t seed : {9, 21, 42}) {
        const MonkeyRun first = playFresh(defaultOptions(), seed, 150, online),
                        second = playFresh(defaultOptions(), seed, 150, online);
        EXPECT_GT(first.rivals, 1) << "seed " << seed;
        EXPECT_EQ(first.rivals, second.rivals) << "seed " << seed;
        EXPECT_EQ(first.digest, second.digest) << "seed " << seed;
        results += first.rivalResults;
    }
    // Summed over the seeds, because a single run may leave its races before a result comes.
    EXPECT_GE(results, 2);
}

TEST(Monkey, FindsAScreenThatNothingLeadsAwayFrom) {
    Options options = TestGame::options();
    options.scene = "deadEnd";
    EXPECT_THAT([&] { playFresh(options, 1, 300, {"deadEnd"}); },
                testing::ThrowsMessage<PlayFailure>(testing::HasSubstr("stuck on deadEnd")));
}

}  // namespace
}  // namespace vesk
