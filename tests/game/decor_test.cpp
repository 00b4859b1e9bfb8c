/*
 * Places a target around an Sm60 and checks that it turns gradually about the vertical axis only,
 * and that it stays put once the target is gone.
 */
#include "game/decor/motions.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using Decor = GameTest;

TEST_F(Decor, Sm60TurnsUprightToFaceItsTargetAtItsOwnHeight) {
    struct Case {
        Vec3 target;
        float yaw;  // degrees
    };
    // Yaw is measured from +z towards +x, so (10, 0, 0) lies at 90 and (-4, -3, 4) at -45, read as
    // 315. The heights 25 and -3 must not tilt the head.
    for (const Case& aim : {Case{{10, 0, 0}, 90}, Case{{0, 25, -10}, 180}, Case{{-4, -3, 4}, 315}}) {
        Node& target = spawn("{name: Target}");
        target.setPosition(aim.target);
        Node& head = spawn("{Sm60: {}}");
        head.get<Sm60>()->targetChase = target;
        run(0.1f);
        const float early = head.eulerAngles().y;
        run(4);
        EXPECT_GT(std::abs(early - aim.yaw), 10);  // it turns, it does not snap
        EXPECT_NEAR(head.eulerAngles().y, aim.yaw, 0.5f);
        EXPECT_NEAR(head.eulerAngles().x, 0, 0.01f);
        EXPECT_NEAR(head.eulerAngles().z, 0, 0.01f);
        target.destroy();
        run(0.1f);
        EXPECT_NEAR(head.eulerAngles().y, aim.yaw, 0.5f);
        head.destroy();
    }
}

}  // namespace
}  // namespace vesk
