/*
 * Rides each vehicle template through key events on a flat floor and checks its speed, line,
 * turning, jump, crash recovery and wheelie. A test may first spawn an obstacle, then calls
 * enter(), which spawns the vehicle and marks where its joints hold. From there it presses keys,
 * steps the game and reads the vehicle's pose and speed. The marks let a test tell at its end
 * whether the ride has pulled the vehicle's parts away from each other.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/bikes/physics/crash.h"
#include "game/bikes/physics/driver_physics.h"
#include "game/bikes/physics/user_controller.h"
#include "game/bikes/physics/vehicle.h"
#include "support/game_test.h"

namespace vesk::Korvane {
namespace {

/// A vehicle on a wide flat, ridden through the keys.
class Ride : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The floor's top lies at height 0, since its box is 2 m thick and centred 1 m down, so a
    // node's y is its height above the ground.
    Ride() {
        spawn(
            "children: [{name: Floor, layer: Ground, BoxCollider: {size: [3000, 2, 3000], center: [0, -1, "
            "0]}},"
            "{name: Keys, VehicleInput: {}}]");
    }

    Vehicle& enter(Vec3 at = {}) {
        Node& node =
            spawn(fmt::format("{{use: bikes/{}, position: [{}, {}, {}]}}", GetParam(), at.x, at.y, at.z));
        vehicle = node.get<Vehicle>().get();
        // Marked before the run below, so that any stretch while the vehicle settles on its wheels
        // counts as a gap too.
        markJoints();
        run(1);
        return *vehicle;
    }
    void hold(Key key, bool down) { game.shared<Input>().post(input_event::KeyChange{key, down}); }
    float kmh() const { return length(vehicle->body->velocity()) * kmhPerMs; }
    /// Taps the gas to keep about that speed.
    void cruise(
        float speed, float seconds, const std::function<void()>& each = [] {}) {
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            // Between the two thresholds the key stays as it was: for a speed of 25 the gas goes
            // on below 23 and off above 27. It may still be held when the time is up, so the
            // caller has to release it.
            if (kmh() < speed - 2) hold(Key::Up, true);
            if (kmh() > speed + 2) hold(Key::Up, false);
            step();
            each();
        }
    }
    bool crashed() const { return vehicle->node().getInChildren<DriverPhysics>()->thrown(); }
    /// Where each joint of the vehicle's own holds on to the other body, in that body's frame.
    void markJoints() {
        anchors.clear();
        // A joint without a connected body has no second end to measure against, and those under a
        // DriverPhysics belong to the rider, not to the vehicle.
        for (const Ref<Joint>& joint : vehicle->node().getAllInChildren<Joint>())
            if (joint->connectedBody && !joint->node().getInParents<DriverPhysics>())
                anchors.emplace_back(
                    joint, joint->connectedBody->node().toLocal(joint->node().toWorld(joint->anchor)));
    }
    /// How far the farthest of them has come apart since, in metres.
    float widestGap() const {
        // Both ends are compared in world space, so driving and leaning add nothing while the
        // joints hold. With no joints marked the result is 0.
        float widest = 0;
        for (const auto& [joint, held] : anchors)
            widest = std::max(widest, distance(joint->node().toWorld(joint->anchor),
                                               joint->connectedBody->node().toWorld(held)));
        return widest;
    }

    std::vector<std::pair<Ref<Joint>, Vec3>> anchors;
    // Null until enter() has run; the helpers above use it unchecked.
    Vehicle* vehicle = nullptr;
};

TEST_P(Ride, ReachesFiftyHoldsALineCirclesBothWaysAndStops) {
    enter();
    hold(Key::Up, true);
    ASSERT_TRUE(runUntil([&] { return kmh() > 50; }, 15)) << kmh();
    const Vec3 start = vehicle->node().position();
    // The line to hold is the heading at the moment the vehicle passes 50 km/h, not the one it was
    // spawned with.
    const Vec3 heading = normalized(flat(vehicle->node().forward()));
    float drift = 0;
    while (distance(vehicle->node().position(), start) < 200) {
        step();
        // Taking out the part along the heading leaves the sideways distance from the line, and
        // the largest one seen is kept.
        drift = std::max(drift, length(projectOnPlane(flat(vehicle->node().position() - start), heading)));
    }
    EXPECT_LT(drift, 2) << "m off the line over 200 m";
    hold(Key::Up, false);
    hold(Key::Down, true);
    ASSERT_TRUE(runUntil([&] { return kmh() < 25; }, 10));
    hold(Key::Down, false);

    for (const Key side : {Key::Right, Key::Left}) {
        hold(side, true);
        float turned = 0, yaw = vehicle->node().eulerAngles().y, lowest = 1;
        cruise(25, 20, [&] {
            const float now = vehicle->node().eulerAngles().y;
            // The difference is taken the short way round, so a yaw going from 359 to 1 adds 2
            // degrees and not 358.
            turned += std::abs(deltaAngle(yaw, now));
            yaw = now;
            lowest = std::min(lowest, dot(vehicle->node().up(), axis::up));
        });
        hold(side, false);
        EXPECT_GT(turned, 360) << "degrees turned";
        // The dot product is the cosine of the lean, so 0.5 stands for 60 degrees.
        EXPECT_GT(lowest, 0.5f) << "of the up axis at the steepest lean";
        EXPECT_FALSE(crashed());
    }
    EXPECT_LT(widestGap(), 0.01f);

    // The last cruise may have left the gas on.
    hold(Key::Up, false);
    hold(Key::F, true);
    hold(Key::B, true);
    EXPECT_TRUE(runUntil([&] { return kmh() < 1; }, 8)) << kmh();
}

TEST_P(Ride, LandsAJump) {
    spawn("{name: Ramp, position: [0, 0, 60], rotation: [-16, 0, 0], BoxCollider: {size: [8, 0.4, 8]}}");
    enter();
    hold(Key::Up, true);
    bool flew = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // The ramp's upper edge is about 1.3 m high, 4 m times the sine of 16 degrees plus
            // half its thickness, so a height above 2 m means that the vehicle has left it.
            flew = flew || vehicle->node().position().y > 2;
            return vehicle->node().position().z > 100;
        },
        20));
    hold(Key::Up, false);
    run(2);
    EXPECT_TRUE(flew);
    EXPECT_GT(dot(vehicle->node().up(), axis::up), 0.9f);
    EXPECT_FALSE(crashed());
    EXPECT_LT(widestGap(), 0.01f);
}

TEST_P(Ride, ThrowsItsRiderInACrashAndRidesAgain) {
    spawn("{name: Wall, position: [0, 1, 30], BoxCollider: {size: [20, 4, 1]}}");
    enter();
    hold(Key::Up, true);
    ASSERT_TRUE(runUntil([&] { return crashed(); }, 10));
    hold(Key::Up, false);
    // The same controller is followed through the crash: off while the rider is thrown, on again
    // once he is back.
    const auto& controller = *vehicle->node().get<VehicleUserController>();
    EXPECT_FALSE(controller.enabled());
    EXPECT_TRUE(runUntil([&] { return !crashed(); }, 12));
    EXPECT_TRUE(controller.enabled());
    EXPECT_GT(dot(vehicle->node().up(), axis::up), 0.2f);

    // Upside down it is put back on its wheels, with the rider on board.
    vehicle->node().setPose(vehicle->node().position() + Vec3{5, 1, -5}, fromEuler({0, 0, 180}));
    EXPECT_TRUE(runUntil([&] { return dot(vehicle->node().up(), axis::up) > 0.9f && !crashed(); }, 15));
    EXPECT_TRUE(controller.enabled());
}

TEST_P(Ride, LiftsItsNoseOnTheWheelieKey) {
    enter();
    hold(Key::Up, true);
    ASSERT_TRUE(runUntil([&] { return kmh() > 25; }, 10));
    hold(Key::E, true);
    float steepest = 0;
    // The first second and a half is not measured, so the nose must still be up, or rise again, in
    // the 60 frames that follow.
    run(1.5f);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        steepest = std::max(steepest, dot(vehicle->node().forward(), axis::up));
    }
    hold(Key::E, false);
    hold(Key::Up, false);
    EXPECT_GT(steepest, std::sin(glm::radians(8.f))) << "of the nose's rise";
    EXPECT_LT(widestGap(), 0.01f);
    const auto started = std::chrono::steady_clock::now();
    run(5);
    // Five seconds of game time in 250 parts makes 0.02 s each. The cost is only printed, so a
    // slow machine fails nothing.
    const double perStep =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() / 250;
    fmt::print("{} costs {:.3f} ms a step, all told\n", GetParam(), perStep);
}

TEST_P(Ride, LeavesTheBrakeKeysBeOnceItIsGone) {
    // From here on the vehicle pointer and the joint marks are stale, so this test calls none of
    // the helpers that use them.
    enter().node().destroy();
    run(0.1f);
    hold(Key::F, true);
    hold(Key::B, true);
    run(0.1f);
    hold(Key::F, false);
    hold(Key::B, false);
    run(0.1f);
    EXPECT_TRUE(scene.findAll<VehicleUserController>().empty());
}

INSTANTIATE_TEST_SUITE_P(Vehicles, Ride, testing::Values("MotocrossBikeTemplate", "SportQuadTemplate"));

}  // namespace
}  // namespace vesk::Korvane
