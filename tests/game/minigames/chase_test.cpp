#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/minigames/chase/car_shop.h"
#include "game/minigames/chase/chase_items.h"
#include "game/minigames/chase/chase_manager.h"
#include "game/minigames/chase/chase_streets.h"
#include "support/game_test.h"

namespace vesk::Roadhunt {
namespace {

class Chase : public GameTest {
protected:
    void enter() {
        game.loadSceneNow("miniGame3");
        run(0.5f);
        chase = scene.find<RDHGameController>();
    }
    std::string shown(const char* path) {
        return scene.findNamed("CanvasGameOver")->find(path)->get<Label>()->text;
    }

    Ref<RDHGameController> chase;
};

TEST_F(Chase, PaysTheCappedRewardOnceAndTheWholeScoreInItsOwnMoney) {
    enter();
    chase->StartGame();
    run(0.1f);
    chase->score = 1500;
    chase->scorePerSecond = 0;  // no seconds scored on the way to the results
    chase->carsDestroyed = 25;
    chase->start(chase->GameOver(1.2f));
    chase->start(chase->GameOver(1.2f));
    run(5);
    EXPECT_EQ(game.prefs.getInt("PlayerMoney"), 1000);
    EXPECT_EQ(game.prefs.getInt("PlayerRP"), 100);
    EXPECT_EQ(game.prefs.getInt("Money"), 1500);
    EXPECT_EQ(shown("Score/Value"), "1500");
    EXPECT_EQ(shown("Destroyed/Value"), "25");
    EXPECT_EQ(shown("RP/Value"), "125");
}

// The crash slows time to half, and the seconds still score until the results come; after, the score stands.
TEST_F(Chase, TheScoreRunsOnAtHalfSpeedUntilTheResults) {
    game.prefs.setInt(pref::musicVolume, 0);  // a stored setting; the chase plays its music loud all the same
    enter();
    run(0.6f);
    EXPECT_FLOAT_EQ(scene.findTagged<AudioSource>("music")->volume, 1);
    chase->StartGame();
    run(4.5f);
    const int atTheCrash = chase->score;
    chase->player->ChangeHealth(-100);
    ASSERT_TRUE(runUntil([&] { return chase->gameOverCanvas->activeSelf(); }, 10));
    EXPECT_GE(chase->score, atTheCrash + 2);
    EXPECT_EQ(game.prefs.getInt("Money"), chase->score);
    const int shown = chase->score;
    run(5);
    EXPECT_EQ(chase->score, shown);
}

TEST_F(Chase, TheShopWrapsRoundAndSellsOnlyWhatIsPaidFor) {
    game.prefs.setInt("Money", 1500);
    enter();
    RDHShop& shop = *chase->shopMenu;
    shop.node().setActive(true);
    shop.ChangeItem(-1);
    EXPECT_EQ(shop.currentItem, 3);  // the last
    shop.ChangeItem(1);
    EXPECT_EQ(shop.currentItem, 0);
    shop.ChangeItem(3);
    shop.SelectItem();  // 2500, too dear
    EXPECT_EQ(game.prefs.getInt("Money"), 1500);
    shop.ChangeItem(-1);
    shop.SelectItem();  // 1500
    EXPECT_EQ(game.prefs.getInt("Money"), 0);
    EXPECT_EQ(game.prefs.getInt(shop.currentIcon->name()), 1);
    EXPECT_EQ(shop.priceText->text, "GO!");
    shop.SelectItem();
    run(0.1f);
    ASSERT_TRUE(chase->player);
    EXPECT_EQ(chase->player->speed, 14);
}

TEST_F(Chase, MutedMusicStaysMutedUntilTheChaseIsLeft) {
    game.prefs.setFloat("MusicVolume", 0);
    enter();
    EXPECT_TRUE(scene.findTagged<AudioSource>("music")->mute);
    EXPECT_EQ(scene.findNamed("ButtonMusic")->find("Text")->get<Label>()->text, "MUSIC:OFF");
    game.loadSceneNow("minigames");
    run(0.1f);
    EXPECT_FALSE(scene.findTagged<AudioSource>("music")->mute);
}

// A pursuer feels ahead from both front corners and turns away from any car there, the player's too.
TEST_F(Chase, PursuersTurnAwayFromCarsAhead) {
    enter();
    chase->StartGame();
    run(1.1f);
    chase->player->speed = 0;
    // Each stands in a street where the chase alone would turn it the other way.
    const struct {
        Vec3 at, other;  // the other car is seen from the pursuer, which faces along z
        float turn;      // the sign of its turn
    } cases[] = {{{-80, 0, 60}, {0.9f, 0, 3}, -1}, {{80, 0, 60}, {-0.9f, 0, 3}, 1}};
    for (const auto& each : cases) {
        Node& pursuer = scene.instantiate("minigames/chase/chasePursuer", {.position = each.at});
        scene.instantiate("minigames/chase/chasePursuer", {.position = each.at + each.other})
            .get<RDHCar>()
            ->speed = 0;
        step();
        step();
        EXPECT_EQ(signedAngle(axis::forward, pursuer.forward(), axis::up) > 0 ? 1.f : -1.f, each.turn);
        for (const Ref<RDHCar>& car : scene.findAll<RDHCar>())
            if (!car->isPlayer()) car->node().destroy();
        step();
    }
    // Straight at the player's car, it turns rather than driving on.
    Node& pursuer = scene.instantiate("minigames/chase/chasePursuer",
                                      {.position = chase->player->node().position() - Vec3(0.4f, 0, 4.5f)});
    step();
    step();
    EXPECT_GT(std::abs(signedAngle(axis::forward, pursuer.forward(), axis::up)), 1);
}

TEST_F(Chase, CarsThatTouchHurtEachOtherOncePerHurtDelay) {
    enter();
    chase->StartGame();
    run(1.1f);
    RDHCar& player = *chase->player;
    player.speed = 0;
    RDHCar& pursuer =
        *scene.instantiate("minigames/chase/chasePursuer", {.position = player.node().position()})
             .get<RDHCar>();
    pursuer.speed = pursuer.rotateSpeed = 0;
    run(1.5f);
    EXPECT_EQ(player.health, player.healthMax - pursuer.damage);
    EXPECT_EQ(pursuer.health, pursuer.healthMax - player.damage);
    run(1);
    EXPECT_EQ(player.health, player.healthMax - 2 * pursuer.damage);
    EXPECT_EQ(pursuer.health, pursuer.healthMax - 2 * player.damage);
}

TEST_F(Chase, SteersByTheHalfOfTheScreenHeldOrByTheArrowKeys) {
    enter();
    chase->StartGame();
    run(1.1f);
    Input& input = game.shared<Input>();
    const Vec2 screen(game.options.size);
    const struct {
        std::function<void(bool)> hold;
        float direction;
    } cases[] = {
        {[&](bool down) {
             input.post(input_event::PointerChange{0, screen * Vec2(0.8f, 0.5f), down});
         },
         1},
        {[&](bool down) {
             input.post(input_event::PointerChange{0, screen * Vec2(0.2f, 0.5f), down});
         },
         -1},
        {[&](bool down) {
             input.post(input_event::KeyChange{Key::Right, down});
         },
         1},
        {[&](bool down) {
             input.post(input_event::KeyChange{Key::Left, down});
         },
         -1},
    };
    for (const auto& each : cases) {
        each.hold(true);
        run(0.2f);
        EXPECT_EQ(chase->playerDirection, each.direction);
        each.hold(false);
        step();
        EXPECT_EQ(chase->playerDirection, 0);
    }
}

TEST_F(Chase, WrapsRoundItsArea) {
    enter();
    chase->wrapAroundGameArea = true;
    chase->StartGame();
    run(1.1f);
    chase->player->speed = 0;
    chase->player->node().setPosition({5.1f, 0, 0});
    run(0.05f);
    EXPECT_NEAR(chase->player->node().position().x, -4.9f, 0.01f);
}

// A car driven at a block stops at its kerb, and whatever the chase brings comes onto the streets.
TEST_F(Chase, TheBlocksOfTheTownStandSolid) {
    enter();
    chase->StartGame();
    run(1.1f);
    const ChaseStreets& streets = *scene.find<ChaseStreets>();
    RDHCar& player = *chase->player;
    player.health = player.healthMax = 1e9f;
    player.node().setPose({100, 0, 0}, {});  // in a street, facing the kerb of the block round (100, 20)
    run(3);
    EXPECT_NEAR(player.node().position().z, 6 - 2.2f, 0.1f);  // its front 2.2 m ahead of its middle
    EXPECT_NEAR(player.node().position().x, 100, 0.1f);
    player.node().setEulerAngles({0, 30, 0});  // and at a slant, it slides along
    run(1);
    EXPECT_GT(player.node().position().x, 104);  // sin 30° of its 10 m/s
    EXPECT_LT(player.node().position().z, 6);
    run(30);
    std::vector<Ref<Node>> brought;
    for (const Ref<RDHItem>& item : scene.findAll<RDHItem>()) brought.emplace_back(item->node());
    for (const Ref<RDHObstacle>& obstacle : scene.findAll<RDHObstacle>())
        brought.emplace_back(obstacle->node());
    for (const Ref<RDHCar>& car : scene.findAll<RDHCar>()) brought.emplace_back(car->node());
    EXPECT_GT(brought.size(), 10);
    for (const Ref<Node>& thing : brought) EXPECT_FALSE(streets.solidAt(thing->position())) << thing->name();
}

// Ten minutes of a car that cannot be destroyed: what comes also goes.
TEST_F(Chase, KeepsNoMoreThingsAsTimeGoesOn) {
    enter();
    chase->StartGame();
    run(0.1f);
    chase->player->health = chase->player->healthMax = 1e9f;
    run(300);
    const std::size_t halfway = scene.nodeCount();
    run(300);
    EXPECT_LT(scene.nodeCount(), halfway * 6 / 5);
    EXPECT_GT(chase->carsDestroyed, 20);
}

// Each pickup chimes at a pitch of its own, so that a run of them does not drone.
TEST_F(Chase, EachPickupChimesAtAPitchOfItsOwn) {
    enter();
    std::set<float> pitches;
    for (int pickup = 0; pickup < 8; ++pickup) {
        const Ref<AudioSource> chime =
            scene.instantiate("minigames/chase/chasePickupFlash").get<AudioSource>();
        step();
        ASSERT_TRUE(chime->isPlaying());
        EXPECT_THAT(chime->pitch, testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f)));
        pitches.insert(chime->pitch);
    }
    EXPECT_GT(pitches.size(), 4u);
}

}  // namespace
}  // namespace vesk::Roadhunt
