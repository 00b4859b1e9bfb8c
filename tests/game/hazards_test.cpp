/*
 * Sets one car on or just before one hazard and watches how car, camera or marshal respond.
 * HazardDrive builds on TestDrive, which supplies the car, the keys and the clock. Every case
 * constructs its own drive, so no damage or motion carries over to the next.
 */
#include "game/decor/bystanders.h"
#include "game/decor/shakes.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/test_drive.h"

namespace vesk {
namespace {

/// A hazard on the proving ground, with the player's car `before` metres short of it.
class HazardDrive : public TestDrive {
public:
    // The base is built first, so position() already gives the car's place. The hazard goes 0.3
    // below it, and lift raises both together: a lift of 2 leaves 2 m more to fall than none.
    HazardDrive(int carNumber, const std::string& name, float before = 0, float lift = 0)
        : TestDrive(carNumber, "Asphalt", lift + 0.3f),
          hazard(scene.instantiate("hazards/" + name, {.position = position() + Vec3(0, -0.3f, before)})) {}

    Node& hazard;
};

TEST(Hazards, TheRottenBridgeCarries1310KilosAndNoMore) {
    for (const auto& [mass, stands] : {std::pair{1310.f, true}, {1310.5f, false}}) {
        HazardDrive drive(1, "collapsingBridge", 0, 2);
        drive.car.rigid->mass = mass;
        drive.run(2);
        // The car counts as carried while it is no more than half a metre below the bridge's own
        // position.
        EXPECT_EQ(drive.position().y > drive.hazard.position().y - 0.5f, stands) << mass;
    }
}

TEST(Hazards, TheWindPushesLightAndHeavyAlike) {
    for (const int car : {1, 5}) {
        HazardDrive drive(car, "wind", 0, 10);
        drive.run(1);
        // Both cars must reach about 4 m/s after one second, so the push has to scale with mass;
        // an equal force would move the heavier car less.
        EXPECT_NEAR(drive.car.rigid->velocity().x, 4, 0.3);
    }
}

TEST(Hazards, StonesFallOrSinkUnderACarThatLingers) {
    for (const auto& [stone, least, most] : {std::tuple{"fallingStone", 3.f, 1000.f},
                                             {"sinkingStone", 0.5f, 2.5f},
                                             {"floatingStone", 0.f, 0.2f}}) {
        HazardDrive drive(1, stone, 0, 4);
        // Taken before the run, because the stone itself may move. The drop is measured from here
        // to the car, with 0.1 of slack on the lower bound: a sinking stone must take it down by
        // 0.4 to 2.5.
        const float top = drive.hazard.position().y;
        drive.run(5);
        EXPECT_THAT(top - drive.position().y, testing::AllOf(testing::Gt(least - 0.1f), testing::Lt(most)))
            << stone;
    }
}

TEST(Hazards, TheSwingingBridgeRollsTheCarAndTheCameraUntilItIsLeft) {
    HazardDrive drive(1, "swingingBridge", 0, 1);
    KVT_Camera& camera = *drive.scene.instantiate("KVTCamera").get<KVT_Camera>();
    camera.SetTarget(drive.car);
    EXPECT_TRUE(drive.runUntil(
        [&] { return drive.tilt() > 2.5f && camera.thisCam->node().localEulerAngles().z > 1; }, 5));
    drive.hold(Key::Up, 6);
    // The roll must return to exactly zero once the car has driven off, not merely fade close to
    // it.
    EXPECT_EQ(camera.thisCam->node().localEulerAngles().z, 0);
}

TEST(Hazards, TheWashboardShakesTheCameraOnlyWhileOnIt) {
    HazardDrive drive(1, "washboard");
    const Node& camera = drive.scene.instantiate("KVTCamera");
    drive.run(0.2f);
    EXPECT_TRUE(camera.get<ShakeCam>());
    drive.hold(Key::Up, 6);
    EXPECT_FALSE(camera.get<ShakeCam>());
}

TEST(Hazards, AMarshalWhoIsKnockedOverGetsUpAndWalksClear) {
    HazardDrive drive(1, "pedestrian", 4);
    const auto& marshal = *drive.hazard.get<CharacterMovementController>();
    drive.press(Key::Up);
    // The car drives at the marshal until he is down. Up is then released and Space held, so that
    // the car does not drive on while he gets up.
    ASSERT_TRUE(drive.runUntil([&] { return marshal.grounded; }, 5));
    drive.press(Key::Up, false);
    drive.press(Key::Space);
    EXPECT_TRUE(drive.runUntil([&] { return marshal.walk; }, 2.1f));
    EXPECT_TRUE(drive.runUntil([&] { return !marshal.walk; }, 6));
    EXPECT_GT(distance(drive.hazard.position(), drive.position()), 4.9f);
}

}  // namespace
}  // namespace vesk
