#include "engine/platform/device.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class InternetGate : public GameTest {
protected:
    InternetGate() {
        game.loadSceneNow("widgets");
        spawn("use: persistent/internetWatcher");
        step();
    }

    bool gated() { return bool(scene.findNamed("InternetChecker(Clone)")); }
};

TEST_F(InternetGate, StandsOverTheLevelsAboveFiftyFiveSecondsAfterTheyLoad) {
    game.loadSceneNow("level50");
    run(6);
    EXPECT_FALSE(gated());
    game.loadSceneNow("level51");
    run(4.9f);
    EXPECT_FALSE(gated());
    run(0.2f);
    EXPECT_TRUE(gated());
}

TEST_F(InternetGate, OfflineItShowsOneNoticeUntilTheNetworkIsBack) {
    game.loadSceneNow("level51");
    run(5.5f);
    Device& device = game.shared<Device>();
    device.forcedReachability = false;
    run(1);
    EXPECT_EQ(scene.findAllTagged("ICT").size(), 1u);
    device.forcedReachability = true;
    run(0.1f);
    EXPECT_TRUE(scene.findAllTagged("ICT").empty());
}

TEST_F(InternetGate, ASecondWatcherGoes) {
    const Ref<Node> second = spawn("use: persistent/internetWatcher");
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(scene.findAllTagged("newCheck").size(), 1u);
}

}  // namespace
}  // namespace vesk
