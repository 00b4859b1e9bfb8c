#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class IdlePaceTest : public GameTest {
protected:
    int rate() { return game.shared<Device>().targetFrameRate; }
    void press(Key key) {
        game.shared<Input>().post(input_event::KeyChange{key, true});
        step();
        game.shared<Input>().post(input_event::KeyChange{key, false});
        step();
    }
};

// A screen left alone slows down in two steps, and the first key brings it back at once.
TEST_F(IdlePaceTest, SlowsWhileNobodyTouchesIt) {
    Node& screen = spawn("IdlePace: {after: 1, frameRate: 20, awayAfter: 3, awayFrameRate: 10}");
    run(0.9f);
    EXPECT_EQ(rate(), 60);
    run(0.2f);
    EXPECT_EQ(rate(), 20);
    run(2);
    EXPECT_EQ(rate(), 10);
    press(Key::Space);
    EXPECT_EQ(rate(), 60);
    run(1.1f);
    EXPECT_EQ(rate(), 20);
    screen.destroy();
    step();
    EXPECT_EQ(rate(), 60);
}

}  // namespace
}  // namespace vesk
