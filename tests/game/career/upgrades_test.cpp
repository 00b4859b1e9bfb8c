/*
 * Checks that stored upgrades reach a spawned car, and that the garage's money labels animate. The
 * car tests write base values and upgrade steps into the preferences before spawning, then compare
 * the car after a short run. The label tests change the balances and sample the labels at chosen
 * moments.
 */
#include "game/career/garage/upgrades.h"

#include "game/career/garage/garage.h"
#include "game/career/garage/money_counters.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/spawn.h"
#include "support/game_test.h"

namespace vesk {
namespace {

struct Upgrades : GameTest {
    KVT_CarControllerV3& spawnCar2(const std::string& tag) {
        game.prefs.setInt("CarEngine2", 75);
        game.prefs.setFloat("CarSuspension2", 0.3f);
        for (const int step : {1, 2})
            for (const CarPart part : {CarPart::Engine, CarPart::Suspension})
                storeUpgrade(game.prefs, part, 2, step);
        // The list counts from zero, so index 1 is the car whose preferences end in 2. The tag is
        // set before the first frame runs, so the car's components can already see it then.
        auto& car = KVT::SpawnKVT(game, game.shared<KVT_Vehicles>().vehicles[1], {}, {}, {});
        car.node().setTag(tag);
        return car;
    }
};

TEST_F(Upgrades, ReachThePlayersCarAndDoNotPileUp) {
    auto& car = spawnCar2("Player");
    const float height = car.COM->localPosition().y;
    run(0.2f);
    // Sent after the car has already run for 0.2 s, so upgrades applied a second time would push
    // the values past those below.
    car.node().send("ToPlayerTag");
    EXPECT_EQ(car.engineTorque, 89);
    EXPECT_NEAR(car.RearRightWheelCollider->wheelCollider().suspensionDistance, 0.396f, 1e-5f);
    // The centre of mass drops by as much as the suspension grows: 0.396 - 0.3 = 0.096.
    EXPECT_NEAR(car.COM->localPosition().y, height - 0.096f, 1e-5f);
}

TEST_F(Upgrades, LeaveAComputersCarAlone) {
    auto& car = spawnCar2("");
    const float torque = car.engineTorque;
    run(0.2f);
    EXPECT_EQ(car.engineTorque, torque);
}

TEST_F(Upgrades, TheBalancesCountUpOneAfterTheOther) {
    game.prefs.setInt("PlayerMoney", 100);
    const auto counter = spawn("use: menus/balances").get<MoneyAnimShop>();
    // Lets the counter take up 100 as its starting balance before the preferences change.
    step();
    game.prefs.setInt("PlayerMoney", 200);
    game.prefs.setInt("PlayerRP", 50);
    counter->node().send("UpdateRPmoney");
    run(0.4f);
    // The RP label counts first. At 0.4 s the money still stands at 100, at 0.8 s RP has reached
    // 50 and the money is on its way, and at 1.2 s it shows 200.
    EXPECT_EQ(counter->LabelTotalMoney->text, "100");
    run(0.4f);
    EXPECT_EQ(counter->LabelTotalRP->text, "50");
    EXPECT_THAT(std::stoi(counter->LabelTotalMoney->text),
                testing::AllOf(testing::Gt(100), testing::Lt(200)));
    run(0.4f);
    EXPECT_EQ(counter->LabelTotalMoney->text, "200");
}

TEST_F(Upgrades, APurchaseMakesTheMoneySwell) {
    game.loadSceneNow("garage");
    game.prefs.setInt("PlayerMoney", 100000);
    game.prefs.setInt("PlayerRP", 100000);
    step();
    SwipeGarage& garage = *scene.find<SwipeGarage>();
    const Node& label = garage.LabelTotalMoney->node();
    run(1);
    ASSERT_EQ(label.localScale().x, 1);
    // CarUpgradeBuyed takes no arguments, so the part and step must be chosen by this call first.
    garage.CheckCarUpgrade(CarPart::Engine, 1);
    garage.CarUpgradeBuyed();
    run(0.12f);
    EXPECT_GT(label.localScale().x, 1.1f);
    run(1);
    EXPECT_EQ(label.localScale().x, 1);
}

}  // namespace
}  // namespace vesk
