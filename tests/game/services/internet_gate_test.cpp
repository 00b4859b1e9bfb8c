/*
 * Checks that a second internet watcher, spawned beside the fixture's own, is gone after one step
 * and leaves a single node tagged newCheck.
 */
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
};

TEST_F(InternetGate, ASecondWatcherGoes) {
    const Ref<Node> second = spawn("use: persistent/internetWatcher");
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(scene.findAllTagged("newCheck").size(), 1u);
}

}  // namespace
}  // namespace vesk
