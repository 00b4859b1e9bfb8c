/*
 * Moves a viewer about and checks when RealTimeWorld starts a collect, how it reuses the nodes it
 * shows, and how it copes with a failed collect or its own removal. A test sets the position with
 * flyTo, which runs one frame so the world can react, and usually calls settle to wait for the
 * collect to end before reading the counts.
 */
#include "game/world/real_time_world.h"
#include "support/game_test.h"

namespace vesk::Ombra {
namespace {

class Streaming : public GameTest {
protected:
    Node& root = spawn(R"(
        children:
          - {name: Viewer}
          - {name: World, RealTimeWorld: {tracking: Viewer}})");
    // Both references point into the tree under root, so root has to be declared first, and
    // neither may be used once root is destroyed.
    Node& viewer = *root.find("Viewer");
    RealTimeWorld& world = *root.find("World")->get<RealTimeWorld>();

    void flyTo(float x, float z = 0, float height = 120) {
        viewer.setPosition({x, height, z});
        step();
    }
    void settle() {
        ASSERT_TRUE(runUntil([&] { return !world.collecting(); }, 1));
    }
};

TEST_F(Streaming, CollectsAfterTenMetresAndShowsTheNewNodes) {
    step();
    // The height is 0 here, because the default of 120 would by itself be a move of more than ten
    // metres.
    flyTo(9.9f, 0, 0);
    EXPECT_FALSE(world.collecting());
    EXPECT_EQ(world.shown(), 0u);
    flyTo(10.1f, 0, 0);
    EXPECT_TRUE(world.collecting());
    settle();
    EXPECT_GT(world.stats().added, 40);
    EXPECT_EQ(world.shown(), root.find("World")->children().size());

    // What leaves the view is hidden, and shows a new node under its name.
    const Node& ground = *root.find("World")->children().front();
    // Copied, since the same node is expected to carry another name after the flight.
    const std::string name = ground.name();
    flyTo(30000);
    settle();
    EXPECT_NE(ground.name(), name);
    EXPECT_TRUE(ground.get<MeshRenderer>()->mesh);
    EXPECT_EQ(world.shown() + world.pooled(), root.find("World")->children().size());
}

TEST_F(Streaming, StopsGrowingOnALongFlight) {
    std::size_t objects = 0;
    for (float x = 0; x <= 20000; x += 250) {
        flyTo(x, x / 3);
        // Steps of 250 are exact in a float, so x does hit 5000. The count there is the yardstick:
        // 400 objects would allow at most 500 at the end.
        if (x == 5000) objects = world.pooled() + world.shown();
    }
    settle();
    EXPECT_LE(world.pooled() + world.shown(), objects * 5 / 4);
    EXPECT_LT(scene.nodeCount(), 6000u);
}

TEST_F(Streaming, GoesOnAfterAFailedCollectAndOutlivesItsNode) {
    step();
    testing::internal::CaptureStderr();
    flyTo(1e12f);
    settle();
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(game.log.takeErrors(), testing::ElementsAre(testing::HasSubstr("could not collect")));
    flyTo(100);
    settle();
    EXPECT_GT(world.shown(), 0u);

    // A move of 100 m sets off another collect, and the tree is destroyed without waiting for it.
    // The two frames give a late result the chance to arrive, and the test passes if nothing
    // breaks.
    flyTo(200);
    root.destroy();
    step();
    step();
}

}  // namespace
}  // namespace vesk::Ombra
