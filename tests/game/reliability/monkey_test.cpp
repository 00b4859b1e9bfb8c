#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

MonkeyRun playFresh(std::uint64_t seed, float seconds) {
    const ScratchFolder scratch;
    Options options = defaultOptions();
    options.seed = seed;
    options.saveFolder = scratch.path() / "save";
    options.cacheFolder = scratch.path() / "cache";
    Player player(options);
    MonkeyRun run = playMonkey(player, seed, seconds);
    player.quit();
    return run;
}

TEST(Monkey, ASeedPlaysTheSameGameAgain) {
    const MonkeyRun first = playFresh(5, 90), second = playFresh(5, 90);
    EXPECT_GT(first.scenes.size(), 2u);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.scenes, second.scenes);
    EXPECT_EQ(first.digest, second.digest);
}

}  // namespace
}  // namespace vesk
