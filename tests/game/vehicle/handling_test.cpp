/*
 * Drives cars over stretches of the proving ground and through a real level, and bounds what is
 * measured: drift, tilt, slide angle, speed and braking distance. A test builds a TestDrive, which
 * loads a scene and spawns the car, then alternates key changes with frames and reads the car's
 * state between them. Keys stay down until released, so a key pressed early in a test still acts
 * later in it. The last two tests compare cars with one another: three cars in mud, and two games
 * given the same keys.
 */
#include "game/vehicle/test_drive.h"

namespace vesk {
namespace {

/// Each of the nine cars, driven by keys alone.
class Handling : public testing::TestWithParam<int> {};
// Range leaves out its end, so the cars are 1 to 9, which spawnCar turns into list positions 0 to
// 8.
INSTANTIATE_TEST_SUITE_P(Cars, Handling, testing::Range(1, 10), testing::PrintToStringParamName());

float speedThroughMud(int car) {
    TestDrive drive(car, "Mud");
    // The first ten seconds bring the car up to speed and are not measured. The next ten give the
    // average: 50 m covered is 5 m/s, or 18 km/h.
    drive.hold(Key::Up, 10);
    const Vec3 start = drive.position();
    drive.hold(Key::Up, 10);
    return distance(start, drive.position()) / 10 * kmhPerMs;
}

TEST_P(Handling, HoldsOnASteepSlope) {
    TestDrive drive(GetParam(), "Steep");
    // The key is not released, so it still holds the car through the measured minute. The five
    // seconds before that let the suspension settle, so its movement does not count as drift.
    drive.press(Key::Space);
    drive.run(5);
    const Vec3 start = drive.position();
    drive.run(60);
    EXPECT_LT(distance(start, drive.position()), 0.01f);
}

TEST_P(Handling, ClimbsAGrassyHillFromRest) {
    TestDrive drive(GetParam(), "Hill");
    // Holding the car for a second lets it settle without rolling, so the climb does start from
    // rest.
    drive.hold(Key::Space, 1);
    drive.hold(Key::Up, 15);
    EXPECT_GT(drive.position().z, 50);
    EXPECT_GT(drive.car.speed, 15);
}

TEST_P(Handling, ComesToRestAfterADrop) {
    TestDrive drive(GetParam(), "Asphalt", 3);
    drive.run(3);
    EXPECT_LT(length(drive.car.rigid->velocity()), 0.02f);
    EXPECT_LT(length(drive.car.rigid->angularVelocity()), 0.02f);
    EXPECT_NEAR(drive.position().y, 0, 0.02f);
}

TEST_P(Handling, NeitherRollsNorSpinsAtFullLock) {
    for (const auto* ground : {"Asphalt", "Grass", "Sand", "HardSand"}) {
        TestDrive drive(GetParam(), ground);
        drive.reach(60);
        // The largest values over all three turns are kept, so a brief lean or slide counts even
        // if the car recovers from it.
        float tilt = 0, slide = 0;
        for (const Key way : {Key::Left, Key::Right, Key::Left}) {
            drive.press(way);
            for (int frame = 0; frame < 150; ++frame, drive.step()) {
                // Gas is given only below 60, which keeps the speed near 60 although the turning
                // slows the car.
                drive.press(Key::Up, drive.car.speed < 60);
                tilt = std::max(tilt, drive.tilt());
                slide = std::max(slide, drive.slideAngle());
            }
            // Released before the other direction is pressed, so left and right are not held
            // together.
            drive.press(way, false);
        }
        EXPECT_LT(tilt, 12) << ground;
        EXPECT_LT(slide, 30) << ground;
    }
}

TEST_P(Handling, HoldsAWindingTrackAtSixty) {
    // Bends of 45 m radius, left and right, on a track 8 m wide.
    const auto middle = [](float z) { return 800 + 14 * (1 - std::cos(std::max(z - 150, 0.f) / 25)); };
    // The middle line is straight at x = 800 up to z = 150, then swings between 800 and 828, a
    // full wave taking about 157 m. Its sharpest curvature is 14 / 25², or 0.0224, hence the
    // radius of about 45 m.
    TestDrive drive(GetParam(), "HardSand");
    float offLine = 0, slide = 0, slowest = 100;
    for (int frame = 0; frame < 45 * 60; ++frame) {
        const Vec3 at = drive.position();
        // The aim lies 11 m further along z, so the car turns into a bend before reaching it.
        // Asking for 62 leaves room for the speed to dip between key changes.
        drive.driveToward({middle(at.z + 11), 0, at.z + 11}, 62);
        // The run-in from rest is left out, or it would set the slowest speed to nearly zero.
        if (at.z < 150) continue;
        offLine = std::max(offLine, std::abs(at.x - middle(at.z)));
        slide = std::max(slide, drive.slideAngle());
        slowest = std::min(slowest, drive.car.speed);
    }
    // Also catches a car that never reached the bends, for which the extremes would keep their
    // starting values and pass.
    EXPECT_GT(drive.position().z, 550);
    EXPECT_GT(slowest, 55);
    EXPECT_LT(offLine, 3);
    EXPECT_LT(slide, 15);
}

TEST_P(Handling, LandsAJumpOnItsWheels) {
    TestDrive drive(GetParam(), "RunUp");
    float highest = 0;
    for (int frame = 0; frame < 13 * 60; ++frame, drive.step()) {
        drive.press(Key::Up, drive.car.speed < 60);
        highest = std::max(highest, drive.position().y);
    }
    // The height is the peak of the run, while tilt and speed are read after the last frame, when
    // the car should be back on the ground and still driving.
    EXPECT_GT(highest, 2);
    EXPECT_LT(drive.tilt(), 5);
    EXPECT_GT(drive.car.speed, 50);
}

TEST_P(Handling, AcceleratesAndStops) {
    TestDrive drive(GetParam(), "Asphalt");
    drive.run(0.5f);
    const float sprint = drive.reach(60);
    // The gas is still down after reach, so these 45 seconds carry on up to top speed.
    drive.run(45);
    const float top = drive.car.speed;
    drive.press(Key::Up, false);
    drive.press(Key::Down);
    // Braking begins at top speed, but the distance is counted from 100 km/h, so a faster car is
    // not judged by a longer stop.
    drive.runUntil([&] { return drive.car.speed <= 100; }, 10);
    const Vec3 start = drive.position();
    drive.runUntil([&] { return drive.car.speed < 1; }, 10);
    const float stop = distance(start, drive.position());
    fmt::print("car {}: 0-60 in {:.1f} s, top speed {:.0f} km/h, 100-0 in {:.0f} m, {:.1f} km/h in mud\n",
               GetParam(), sprint, top, stop, speedThroughMud(GetParam()));
    EXPECT_LT(sprint, 8.7f);
    // With a maxspeed of 200, the speed reached must lie above 186 and below 201.
    EXPECT_GT(top, 0.93f * drive.car.maxspeed);
    EXPECT_LT(top, drive.car.maxspeed + 1);
    EXPECT_LT(stop, 51);
    EXPECT_NEAR(drive.position().x, 0, 1);
}

TEST_P(Handling, GetsRoundARealLandscape) {
    TestDrive drive(GetParam(), TestDrive::Level{"level1"});
    const Course& course = *drive.scene.find<Course>();
    std::set<int> grounds;
    float along = course.start, tilt = 0;
    for (int frame = 0; frame < 60 * 60 && along < course.finish; ++frame) {
        // The last distance along the route is handed back in, so the search goes on from where
        // the car was.
        along = course.route->nearest(drive.position(), along, 10);
        drive.driveToward(course.route->at(along + 10).position, 50);
        tilt = std::max(tilt, drive.tilt());
        grounds.insert(drive.car.FrontLeftWheelCollider->groundIndex);
    }
    // The loop also ends after 3600 frames, so a car that is stuck or too slow fails here.
    EXPECT_GE(along, course.finish);
    EXPECT_LT(tilt, 25);
    EXPECT_THAT(grounds, testing::IsSupersetOf({ground::asphalt, ground::grass, ground::hardSand}));
}

TEST(Tiers, AreFeltInMud) {
    const float starter = speedThroughMud(1), large = speedThroughMud(4), best = speedThroughMud(8);
    EXPECT_GT(starter, 4);
    EXPECT_GT(large, 1.5f * starter);
    // The best car must beat both bounds: with a starter at 10 and a large car at 16 it needs more
    // than 20, with a large car at 25 more than 25.
    EXPECT_GT(best, std::max(large, 2 * starter));
}

TEST(TwinGames, AgreeExactlyAfterAMinutesDriving) {
    TestDrive one(7, "RunUp"), other(7, "RunUp");
    Random whim(5);
    for (int second = 0; second < 60; ++second) {
        // The whims are drawn once a second, outside the loop over the two games, so both get the
        // same keys. The first nine seconds are full gas straight ahead.
        const bool gas = second < 9 || whim.chance(0.8f), steering = second >= 9 && whim.chance(0.7f);
        for (TestDrive* drive : {&one, &other}) {
            drive->press(Key::Up, gas);
            drive->press(Key::Right, steering);
            drive->press(Key::Space, !gas);
            drive->run(1);
        }
        // Compared exactly, without tolerance, and with ASSERT so that the first second in which
        // the games part is the one reported.
        ASSERT_EQ(one.position(), other.position()) << second;
        ASSERT_EQ(one.car.engineRPM, other.car.engineRPM) << second;
    }
    // Two cars that stood still would agree as well, so the drive has to have led somewhere.
    EXPECT_GT(distance(one.position(), one.scene.findNamed("RunUp")->position()), 50);
}

}  // namespace
}  // namespace vesk
