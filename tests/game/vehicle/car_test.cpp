/*
 * Drives whole cars on test grounds and checks their handling, engine, bodywork, recording and
 * settings, then the showroom. Most tests build a TestDrive from a car number and a ground, work
 * it by keys, pad events or direct fields, and read drive.car as game time runs. press() keeps a
 * key down until it is called with false, while hold() lets go at the end of its time. Shared
 * settings are changed before the frames that should feel them.
 */
#include "engine/platform/device.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/controller/chassis.h"
#include "game/vehicle/effects/car_sounds.h"
#include "game/vehicle/effects/wheel_trail.h"
#include "game/vehicle/test_drive.h"

namespace vesk {
namespace {

TEST(Car, TheBrakeReversesAndTheGasDrivesOffAgain) {
    TestDrive drive(1, "Asphalt");
    drive.reach(30);
    // The gas is let go first, so that the brake acts alone: it has to stop the car and then drive
    // it backwards.
    drive.press(Key::Up, false);
    drive.hold(Key::Down, 5);
    EXPECT_EQ(drive.car.direction, -1);
    EXPECT_LT(drive.car.rigid->localVelocity().z, -4);
    // The reversing whine rises to its full pitch at the speed where first gear would change up.
    const float pitch = drive.car.node().getInChildren<CarSounds>()->reversingSound->pitch;
    EXPECT_NEAR(pitch, clamp01(drive.car.speed / drive.car.gears[0].targetSpeedForNextGear), 0.01f);
    // Tells a pitch based on the gear from one based on a fixed 60: at a speed of 20, the latter
    // would give 0.33, and the pitch must exceed 0.38.
    EXPECT_GT(pitch, drive.car.speed / 60 + 0.05f) << drive.car.speed;
    drive.hold(Key::Up, 4);
    EXPECT_EQ(drive.car.direction, 1);
    EXPECT_GT(drive.car.rigid->localVelocity().z, 4);
}

TEST(Car, WithItsEngineOffTheBrakeHoldsItRatherThanReversing) {
    TestDrive drive(4, "Hill");
    drive.car.KillEngine();
    drive.hold(Key::Down, 5);
    EXPECT_LT(drive.car.speed, 0.1f);

    drive.press(Key::Space);
    drive.hold(Key::X, 0.8f);
    // The engine is still off after 0.8 s and runs by 1.2 s, so starting takes time and carries on
    // after the key is let go.
    EXPECT_FALSE(drive.car.engineRunning);
    drive.run(0.4f);
    EXPECT_TRUE(drive.car.engineRunning);
}

TEST(Car, InNeutralItRevsAgainstTheLimiterAndStaysPut) {
    TestDrive drive(8, "Hill");
    drive.press(Key::N);
    drive.run(2);
    drive.press(Key::Up);
    // The gas must be cut and then given back, which shows the limiter working in pulses rather
    // than latching.
    EXPECT_TRUE(drive.runUntil([&] { return drive.car.cutGas; }, 3));
    EXPECT_TRUE(drive.runUntil([&] { return !drive.car.cutGas; }, 1));
    // A gear change asked for in neutral must not engage the drive. Only letting go of N does, and
    // with the gas still held the car then moves off.
    drive.car.ChangeGear(0);
    drive.run(2);
    EXPECT_EQ(drive.car.direction, 0);
    EXPECT_LT(drive.car.speed, 0.1f);
    drive.press(Key::N, false);
    drive.run(3);
    EXPECT_GT(drive.car.rigid->localVelocity().z, 3);
}

TEST(Car, StopsWhenTheFuelRunsOut) {
    TestDrive drive(1, "Asphalt");
    drive.car.useFuelConsumption = true;
    drive.car.fuelTank = 0.1f;
    drive.hold(Key::Up, 6);
    EXPECT_FALSE(drive.car.engineRunning);
}

TEST(Car, GoesOverToTheGamepadAndBack) {
    TestDrive drive(1, "Asphalt");
    Input& input = drive.game.shared<Input>();
    input.post(input_event::PadMove{PadAxis::RightTrigger, 1});
    input.post(input_event::PadMove{PadAxis::LeftX, 0.6f});
    drive.run(3);
    EXPECT_GT(drive.position().x, 1);
    // One event kept the car driving for three seconds, so each axis has to be posted back to zero
    // before the keyboard can stop it.
    input.post(input_event::PadMove{PadAxis::RightTrigger, 0});
    input.post(input_event::PadMove{PadAxis::LeftX, 0});
    drive.hold(Key::Space, 4);
    EXPECT_LT(drive.car.speed, 1);
}

TEST(Car, ShrugsOffInputsThatAreNotNumbers) {
    TestDrive drive(1, "Asphalt");
    // Leaves the inputs to the test, which writes them itself each frame.
    drive.car.externalController = true;
    drive.car.useClutchMarginAtFirstGear = true;
    for (int frame = 0; frame < 60; ++frame, drive.step()) {
        // Even frames give NaN and odd ones full gas, so a NaN that stuck in some running value
        // would still show at the end. The engine speed check catches it too, since any comparison
        // with NaN is false.
        drive.car.gasInput = frame % 2 ? 1 : NAN;
        drive.car.steerInput = INFINITY;
    }
    EXPECT_TRUE(isFinite(drive.position()));
    EXPECT_GT(drive.car.engineRPM, 500);
}

TEST(Car, TyresAndBodyworkDependOnWhoDrives) {
    TestDrive drive(8, "Asphalt");
    for (int step = 1; step <= upgradeSteps; ++step)
        drive.game.prefs.setFloat(pref::partUpgrade(CarPart::Tyres, 8, step), 0.035f);
    drive.game.shared<KVT_Settings>().urovenSl = KVT_Settings::UrovenSl::Hard;
    drive.spawn("{tag: GameManager, LevelRules: {UrovenRacers: 3}}");
    auto& opponent = KVT::SpawnKVT(drive.game, "lambo", {9, 0, 0}, {}, {});
    // Tagged before the first frames run, so that the car is already known as an opponent when its
    // grip and bodywork are checked.
    opponent.node().setTag("Opponent");
    drive.run(0.5f);

    const auto grip = [](auto& car) {
        return car.FrontLeftWheelCollider->wheelCollider().forwardFriction.stiffness;
    };
    // Both expectations start from 1.4 and differ in what is added, so a car treated as the other
    // kind fails.
    EXPECT_FLOAT_EQ(grip(drive.car), 1.4f + 0.4f);
    EXPECT_FLOAT_EQ(grip(opponent), 1.4f + 0.3f);
    // On the car's own colliders and on their copies, which the bodywork rides on.
    const auto bodywork = [](KVT_CarControllerV3& car) {
        // A set folds equal names together, so a single expected name means that every collider
        // has that material; one without a material would add "none".
        std::set<std::string> names;
        for (const auto& collider : car.node().getAllInChildren<Collider>())
            names.insert(collider->material ? collider->material->name : "none");
        return names;
    };
    EXPECT_THAT(bodywork(drive.car), testing::ElementsAre("Car_Body_Hard"));
    EXPECT_THAT(bodywork(opponent), testing::ElementsAre("Car_Body_AI"));
    // The opponent was spawned later but must not take over as the player's vehicle.
    EXPECT_EQ(KVT_SceneManager::Instance(drive.game).activePlayerVehicle.get(), &drive.car);
}

/// Degrees: the bodywork's pitch, nose down, and its roll, to the left, on the car.
Vec2 bodyworkLean(const KVT_CarControllerV3& car) {
    // The bodywork's up direction, seen from the car, is (0, 1, 0) when level, giving two zeros.
    // Leaning 5 degrees to the left makes x about -0.087, and asin(0.087) is 5 degrees again;
    // dipping the nose tips it towards +z.
    const Vec3 turn = conjugate(car.node().rotation()) * car.chassis->up();
    return {degrees(std::asin(turn.z)), degrees(std::asin(-turn.x))};
}

TEST(Car, ItsBodyworkRidesOnItsOwnBodyLeaningOutOfBendsAndDippingUnderTheBrakes) {
    TestDrive drive(1, "Asphalt");
    drive.game.shared<KVT_Settings>().dontUseChassisJoint = false;
    drive.run(2);
    const Ref<RigidBody> body = drive.car.chassis->get<KVT_Chassis>()->jointBody;
    ASSERT_TRUE(body);
    EXPECT_EQ(drive.car.chassis->getInParents<RigidBody>(), body);
    // The layer tells which body a collider must belong to: those on the joint body's layer ride
    // with the bodywork, and the rest stay on the car's own body.
    for (const auto& collider : drive.car.node().getAllInChildren<Collider>())
        EXPECT_EQ(collider->attachedBody(),
                  collider->node().layer == body->node().layer ? body : drive.car.rigid);
    EXPECT_LT(length(bodyworkLean(drive.car)), 0.5f);

    drive.reach(60);
    drive.press(Key::Right);
    drive.run(1.5f);
    // A right-hand bend leans the body to the left, hence a positive roll. The upper bound is 5
    // degrees with a little room for rounding.
    EXPECT_THAT(bodyworkLean(drive.car).y, testing::AllOf(testing::Gt(1.5f), testing::Le(5.01f)));
    drive.press(Key::Right, false);
    drive.press(Key::Up, false);
    drive.press(Key::Down);
    drive.run(1);
    EXPECT_GT(bodyworkLean(drive.car).x, 1);

    // Switched off and put elsewhere, the car comes back with its bodywork on it, drawn where it is.
    drive.car.node().setActive(false);
    drive.car.node().setPosition({30, 0, 0});
    drive.step();
    drive.car.node().setActive(true);
    // Interpolation is off on return and resumes soon after, because blending from the old place
    // would draw the bodywork away from the car.
    EXPECT_FALSE(body->interpolate);
    drive.run(0.1f);
    EXPECT_TRUE(body->interpolate);
    EXPECT_LT(distance(drive.car.chassis->position(), drive.car.node().position()), 0.1f);
}

TEST(Car, WithoutTheJointItsBodyworkIsLeanedByHand) {
    TestDrive drive(1, "Asphalt");
    drive.game.shared<KVT_Settings>().dontUseChassisJoint = true;
    drive.run(1);
    EXPECT_FALSE(drive.car.chassis->get<KVT_Chassis>()->jointBody);
    EXPECT_FALSE(drive.car.chassis->getInChildren<Collider>());
    drive.reach(50);
    float most = 0;
    for (const Key way : {Key::Right, Key::Left}) {
        drive.press(way);
        // The largest lean of each run is kept, since a single sample could fall where the body
        // swings through level.
        for (int frame = 0; frame < 60; ++frame, drive.step())
            most = std::max(most, length(bodyworkLean(drive.car)));
        drive.press(way, false);
    }
    EXPECT_THAT(most, testing::AllOf(testing::Gt(0.2f), testing::Le(5.01f)));
}

TEST(Car, SinksIntoMudAfterASecondOfFullGripAndLeavesATrail) {
    TestDrive drive(4, "Mud");
    const KVT_WheelCollider& wheel = *drive.car.RearLeftWheelCollider;
    drive.run(0.9f);
    // Just under a second after the start, the grip must still be whole.
    EXPECT_EQ(wheel.wheelCollider().forwardFriction.stiffness, 1);
    drive.hold(Key::Up, 4);
    EXPECT_FLOAT_EQ(wheel.wheelCollider().forwardFriction.stiffness, 0.6f);
    // Sinking is done by shrinking the wheel's radius, here by 0.2.
    EXPECT_NEAR(wheel.wheelCollider().radius, wheel.RealSize - 0.2f, 0.005f);
    EXPECT_GT(wheel.node().getInChildren<ParticleSystem>()->count(), 0u);
    EXPECT_GT(drive.scene.findAll<KVT_Skidmarks>().at(ground::dirt)->mesh->triangleCount(), 100u);

    // Away from the mud, the radius must grow back to its full size.
    drive.car.node().setPosition({0, 0.3f, 0});
    drive.run(4);
    EXPECT_NEAR(wheel.wheelCollider().radius, wheel.RealSize, 0.005f);
}

TEST(Car, GetsItsOwnDragBackBeyondOverlappingMudSpheres) {
    TestDrive drive(8, "Mud");
    // The spheres cover z from 8 to 16 and from 13 to 21. The checks at 10, 15 and 20 therefore
    // fall in the first, in both and in the second, and 26 is beyond them.
    for (const int z : {12, 17})
        drive.spawn(
            fmt::format("{{position: [600, 0, {}], SphereCollider: {{radius: 4, isTrigger: true}}, "
                        "MudeShpere: {{drag: 0.2, glubinaDirt: 0.05}}}}",
                        z));
    const float ownDrag = drive.car.rigid->drag;
    // A reference, so that it follows the shared depth. Inside it must be 0.2 + 0.05 = 0.25, even
    // at z = 15 where adding both spheres would give 0.3.
    const float& depth = drive.game.shared<KVT_GroundMaterials>().frictions[ground::dirt].glubina;
    drive.press(Key::Up);
    for (const float z : {10, 15, 20}) {
        ASSERT_TRUE(drive.runUntil([&] { return drive.position().z > z; }, 20));
        EXPECT_EQ(drive.car.rigid->drag, 0.2f) << z;
        EXPECT_FLOAT_EQ(depth, 0.25f) << z;
    }
    ASSERT_TRUE(drive.runUntil([&] { return drive.position().z > 26; }, 20));
    // If the second sphere had remembered the drag it found on entry, 0.2 from the first, the car
    // would be left with that instead of its own.
    EXPECT_EQ(drive.car.rigid->drag, ownDrag);
    EXPECT_FLOAT_EQ(depth, 0.2f);
}

TEST(Car, ARecordedDriveIsPlayedBackAndControlReturns) {
    TestDrive drive(2, "Asphalt");
    drive.hold(Key::U, 0.1f);
    drive.hold(Key::Up, 3);
    // The first U starts the recording and this one ends it, so the position read next is where
    // playback should finish.
    drive.hold(Key::U, 0.02f);
    const Vec3 end = drive.position();
    drive.hold(Key::Space, 3);
    drive.hold(Key::P, 0.1f);
    // Playback begins by putting the car back at the start. It stays under external control until
    // the recording of about three seconds is over.
    EXPECT_LT(drive.position().z, 0.5f);
    ASSERT_TRUE(drive.runUntil([&] { return !drive.car.externalController; }, 4));
    EXPECT_LT(distance(drive.position(), end), 0.5f);
}

TEST(Car, SlowMotionLastsWhileItsKeyIsHeldAndRespectsAPause) {
    TestDrive drive(1, "Asphalt");
    float& scale = drive.game.clock.timeScale;
    drive.press(Key::G);
    drive.step();
    EXPECT_FLOAT_EQ(scale, 0.2f);
    drive.hold(Key::G, 0.1f);
    EXPECT_EQ(scale, 1);
    // Stands for a pause: neither pressing nor letting go of the key may set time going again.
    scale = 0;
    drive.hold(Key::G, 0.1f);
    EXPECT_EQ(scale, 0);
}

TEST(Showroom, ShowsOneCarAtATimeStandingOnItsPodium) {
    TestGame garage;
    Node& room = garage.spawn(R"(
        KVT_CarSelectionExample: {spawnPosition: ., podium: Podium}
        children: [{name: Podium, use: proving/slab}])");
    garage.run(1);
    room.send("PreviousVehicle");
    garage.run(2);
    const auto shown = garage.scene.findAll<KVT_CarControllerV3>();
    // After the change only the new car may be left, so the one shown before must be gone.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->node().name(), "atv(Clone)");
    EXPECT_EQ(KVT_SceneManager::Instance(garage.game).activePlayerVehicle, shown[0]);
    EXPECT_LT(length(shown[0]->node().position()), 0.05f);
}

// A desktop has no headset, but one that had would have its displays follow the settings.
TEST(Car, TheSceneManagerSwitchesTheHeadsetsAsTheSettingsSay) {
    for (const bool useVR : {true, false}) {
        TestGame test;
        Device& device = test.game.shared<Device>();
        // Each display starts in the opposite state to the setting, so the test passes only if it
        // is really switched.
        device.xrDisplays = {{"left", !useVR}, {"right", !useVR}};
        test.game.shared<KVT_Settings>().useVR = useVR;
        // Called for its effect: the manager applies the setting to the displays, so both must be
        // in place beforehand.
        KVT_SceneManager::Instance(test.game);
        for (const XRDisplay& display : device.xrDisplays) EXPECT_EQ(display.running, useVR) << display.name;
    }
}

}  // namespace
}  // namespace vesk
