/*
 * Checks the visible side of the cars: the driver's hands, mud, removal of the driver and material
 * slots. Each test spawns one or more looks, sets an input or preference, lets time run and reads
 * nodes, materials or the log.
 */
#include "engine/scene/game.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/effects/driver_avatar.h"
#include "game/vehicle/effects/driver_seat.h"
#include "game/vehicle/effects/mud_build_up.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using CarLook = GameTest;

TEST_F(CarLook, EveryDriverKeepsBothHandsOnTheTurningWheel) {
    for (int number = 1; number <= carCount; ++number) {
        Node& car = spawn(fmt::format("use: cars/looks/car{}", number));
        AvatarDriver& driver = *car.getInChildren<AvatarDriver>();
        for (const float steering : {0.f, 1.f, -1.f}) {
            driver.horizontalInput = steering;
            run(1);
            for (const auto& hand : {driver.leftArm.tip, driver.rightArm.tip}) {
                // In the wheel's own space the hand spots stay put however far it turns, so one
                // comparison serves all three steering values. The nearest spot is picked by gap
                // and then measured with it.
                const Vec3 held = driver.steeringWheel->toLocal(hand->position());
                const auto gap = [&](Vec3 spot) { return distance(spot, held); };
                EXPECT_LT(gap(std::ranges::min(driver.handSpots, {}, gap)), 0.05f)
                    << number << " " << steering;
            }
        }
    }
}

TEST_F(CarLook, MudCoversOneCarWheelsFirstAndThenStops) {
    const auto muddy = spawn("{use: cars/looks/car1, DirtONmenu: {}}").get<CradodyMaterial>();
    // A second car of the same look but without the mud, to show that the two do not share
    // materials.
    const auto clean = spawn("use: cars/looks/car1").get<CradodyMaterial>();
    run(4.2f);
    EXPECT_EQ(muddy->meshWhell4->materials[0]->get("_lerp01"), 1);
    // The cover grows by about 0.05 a second: 4.2 s gives 0.21. After 20.2 s it would pass 1, so
    // the 0.99 found later shows that it has stopped.
    EXPECT_NEAR(muddy->materialCarpaint->get("_CoverPower"), 0.21f, 0.01f);
    run(16);
    const Color glass = muddy->materialGlass->color;
    run(1);
    EXPECT_NEAR(muddy->materialCarpaint->get("_CoverPower"), 0.99f, 0.002f);
    EXPECT_EQ(muddy->materialGlass->color, glass);
    EXPECT_NE(clean->materialGlass->color, glass);
    EXPECT_EQ(clean->materialCarpaint->get("_CoverPower"), 0);
}

TEST_F(CarLook, RemovingTheDriverLeavesTheSteeringWheel) {
    game.prefs.setInt(pref::driverRemoved, 1);
    Node& car = spawn("use: cars/looks/car2");
    car.get<removeDriver>()->RD();
    step();
    EXPECT_FALSE(car.find("Torso"));
    EXPECT_TRUE(car.find("Chassis/SteeringWheel"));
}

TEST_F(CarLook, AMissingMaterialSlotIsReportedByName) {
    spawn("{use: cars/looks/car3, name: Odd, CradodyMaterial: {ChromeNumber: 7}}");
    EXPECT_THAT(game.log.takeErrors(), testing::ElementsAre(testing::ContainsRegex("'Odd.*ChromeNumber")));
}

}  // namespace
}  // namespace vesk
