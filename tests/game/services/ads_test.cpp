/*
 * Tests the ads from the request to the reward: loading, showing, pacing and the bonus, then the
 * privacy flags and the button that turns a wheel. The fixture spawns the wrapper and the front
 * end on one node and notes the clock, from which the pacing tests count. Most tests first run a
 * second, so that the loads under way can finish, then ask for an ad and watch the card, the
 * callbacks, the balances or the log. Failures are ordered beforehand through the ad network's
 * failNextLoad and failNextShow.
 */
#include "engine/input/input.h"
#include "game/common/balance.h"
#include "game/common/preference_keys.h"
#include "game/services/ads/ad_card.h"
#include "game/services/ads/ad_network_wrapper.h"
#include "game/services/ads/ads_front_end.h"
#include "game/services/ads/rewarded_buttons.h"
#include "game/services/consent/privacy.h"
#include "game/services/outside.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using testing::HasSubstr;

class Ads : public GameTest {
protected:
    Ads() {
        game.loadSceneNow("widgets");
        spawn("{tag: MobieAdsScripts, YandexAdsManager: {}, GoogleMobileAdsController: {}}");
        step();
        started = game.clock.time;
    }

    YandexAdsManager& wrapper() { return *YandexAdsManager::Instance(game); }
    GoogleMobileAdsController& front() { return *GoogleMobileAdsController::instance(game); }
    Ref<AdCard> card() { return scene.find<AdCard>(); }
    int logged(std::string_view text) {
        return static_cast<int>(std::ranges::count_if(game.log.recent(), [&](const Log::Line& line) {
            return line.text.find(text) != std::string::npos;
        }));
    }
    // Money and RP are added up, so that a bonus paid in either one shows.
    int wealth() { return balance(game.prefs, Currency::Money) + balance(game.prefs, Currency::RP); }

    /// Asks for an interstitial at that many seconds after the front end started.
    void requestAt(double seconds, bool withBonus) {
        // The clock is set straight to the moment instead of being run there, so nothing else
        // happens in between.
        game.clock.time = started + seconds;
        front().ShowInterstialAds(withBonus);
    }

    double started = 0;
};

TEST_F(Ads, OneLoadOfAKindIsUnderWayAtATime) {
    wrapper().LoadRewarded();
    wrapper().LoadRewarded();
    EXPECT_EQ(logged("загрузка наградной"), 1);
    run(1);
    EXPECT_TRUE(wrapper().HasRewardedToShow());
    // With an ad ready, a further request starts no load either, so the log still holds one line.
    wrapper().LoadRewarded();
    EXPECT_EQ(logged("загрузка наградной"), 1);
}

TEST_F(Ads, AFailedLoadCanBeTriedAgain) {
    run(1);
    // Set once the first ad has loaded, so the failure falls on the load that follows the showing
    // of that ad.
    adNetwork(game).failNextLoad = "no fill";
    bool missed = false;
    wrapper().ShowRewarded({}, [&] { missed = true; });
    EXPECT_TRUE(card());
    // Closed before its end, so the card earns a miss and no reward.
    card()->Close();
    step();
    run(1);
    EXPECT_TRUE(missed);
    EXPECT_FALSE(wrapper().HasRewardedToShow());
    EXPECT_EQ(logged("наградная не загрузилась: no fill"), 1);
    front().LoadRewardedAds();
    run(1);
    EXPECT_TRUE(wrapper().HasRewardedToShow());
}

TEST_F(Ads, ARewardComesOnceAndOnlyForAnAdWatchedToItsEnd) {
    struct Case {
        const char* how;
        int rewards, misses;
    };
    for (const Case& each : {Case{"watched", 1, 0}, Case{"closed early", 0, 1}, Case{"failed to show", 0, 1},
                             Case{"nothing loaded", 0, 1}}) {
        const std::string how = each.how;
        // The cases share one game, so each begins by giving the ad that replaces the last one
        // time to load.
        run(1);
        if (how == "failed to show") adNetwork(game).failNextShow = "broken";
        if (how == "nothing loaded") {
            wrapper().ShowRewarded({}, {});  // uses up the loaded one
            card()->Close();
            // One step is enough to clear the card away but not to load another ad, so the next
            // request finds nothing ready.
            step();
        }
        int rewards = 0, misses = 0;
        wrapper().ShowRewarded([&] { ++rewards; }, [&] { ++misses; });
        if (how == "closed early") {
            run(1);
            card()->Close();
        }
        // Long enough for a watched ad to end and its card to go; a second callback in that time
        // would show in the counts.
        run(8);
        EXPECT_EQ(rewards, each.rewards) << how;
        EXPECT_EQ(misses, each.misses) << how;
        EXPECT_FALSE(card()) << how;
    }
    EXPECT_EQ(logged("наградная не показалась: broken"), 1);
    EXPECT_EQ(logged("наградная не готова"), 1);
}

TEST_F(Ads, TheFirstInterstitialComesOnlyAfterTheDelay) {
    run(1);
    requestAt(29, true);
    EXPECT_FALSE(card());
    // The delay itself is still too early: at 30 seconds nothing comes, and just past it the card
    // does.
    requestAt(30, true);
    EXPECT_FALSE(card());
    requestAt(30.01, true);
    EXPECT_TRUE(card());
}

TEST_F(Ads, AnInterstitialAskedForWithTrueEarnsOneBonusWhenItCloses) {
    run(1);
    for (const bool withBonus : {true, false}) {
        const int before = wealth();
        // Places the request 31 seconds after the present moment, so that the second round is
        // clear of the first round's ad. If 7 seconds have passed since the start, the request
        // falls at 38.
        requestAt(game.clock.time - started + 31, withBonus);
        ASSERT_TRUE(card());
        run(6);
        EXPECT_FALSE(card());
        EXPECT_EQ(wealth() > before, withBonus);
        if (withBonus) {
            EXPECT_THAT(game.prefs.getString(pref::rewardNotice), HasSubstr("+"));
        }
    }
}

TEST_F(Ads, AFailedShowPaysNothingButStillCountsForThePacing) {
    run(1);
    adNetwork(game).failNextShow = "broken";
    const int before = wealth();
    requestAt(31, true);
    run(1);
    EXPECT_EQ(wealth(), before);
    EXPECT_EQ(logged("межстраничная не показалась: broken"), 1);
    // Only 9 seconds after the failed show, so the refusal proves that the failure began a new
    // wait.
    requestAt(40, true);
    EXPECT_FALSE(card());
}

TEST_F(Ads, WithoutAnAdLoadedARequestLeavesThePacingAlone) {
    requestAt(31, true);  // nothing loaded yet
    EXPECT_FALSE(card());
    run(1);
    // One second after the refused request, the card comes, so a request that found no ad started
    // no wait.
    requestAt(32, true);
    EXPECT_TRUE(card());
}

TEST_F(Ads, ASecondFrontEndGoesWithItsWholeNode) {
    const Ref<Node> copy =
        spawn("{tag: MobieAdsScripts, YandexAdsManager: {}, GoogleMobileAdsController: {}}");
    step();
    // The reference turns empty once the node is destroyed, and the first instance must still be
    // there.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(YandexAdsManager::Instance(game));
    EXPECT_EQ(scene.findAllTagged("MobieAdsScripts").size(), 1u);
}

TEST_F(Ads, UnderACardTheGameStandsStillAndItsKeysReachNothing) {
    run(1);
    Input& input = game.shared<Input>();
    const auto press = [&](bool down) { input.post(input_event::KeyChange{Key::G, down}); };
    wrapper().ShowRewarded({}, {});
    ASSERT_TRUE(card());
    press(true);
    step();
    const double shownAt = game.clock.time;
    EXPECT_FALSE(input.held(Key::G));
    // The steps go on during this second, but the game's clock must not move with them.
    run(1);
    EXPECT_EQ(game.clock.time, shownAt);
    card()->Close();
    step();
    EXPECT_EQ(game.clock.timeScale, 1);
    // The earlier press was swallowed by the card, so the key is released first and then pressed
    // anew.
    press(false);
    press(true);
    step();
    EXPECT_TRUE(input.pressed(Key::G));
}

TEST(Privacy, AbsentFlagsConsentAndRestrictNothingAndOnlyOneIsYes) {
    TestGame test;
    YandexPrivacy::Apply(test.game);
    EXPECT_EQ(test.game.log.recent().back().text,
              "[Yandex] согласие применено: данные=True возраст<13=False геолокация=False");
    // Any number other than 1 counts as a no, so a 2 withdraws the consent that a missing flag
    // would give.
    test.game.prefs.setInt(YandexPrivacy::userConsentKey, 2);
    test.game.prefs.setInt(YandexPrivacy::locationConsentKey, 1);
    YandexPrivacy::Apply(test.game);
    EXPECT_FALSE(adNetwork(test.game).userConsent);
    EXPECT_TRUE(adNetwork(test.game).locationTracking);
    // Stores the flag and passes it to the network in one call, without another Apply.
    YandexPrivacy::SetAgeRestricted(test.game, true);
    EXPECT_EQ(test.game.prefs.getInt(YandexPrivacy::ageRestrictedKey), 1);
    EXPECT_TRUE(adNetwork(test.game).ageRestricted);
}

/// A wheel that only counts its turns.
class CountingWheel final : public SpinWheel {
public:
    int turns = 0;
    void TurnWheel(bool) override { ++turns; }
    DERIVED_COMPONENT(CountingWheel, SpinWheel)
};

TEST_F(Ads, TheWheelsButtonTurnsTheWheelForAWatchedAdOrAtOnceWithoutAttempts) {
    // The type must be registered before the spawn below can find it by name.
    game.registry().add<CountingWheel>();
    CountingWheel& wheel = *spawn("CountingWheel: {popitok: 0}").get<CountingWheel>();
    RewardedAdsButtonMG5& button =
        *spawn("{Button: {}, RewardedAdsButtonMG5: {}}").get<RewardedAdsButtonMG5>();
    run(1);
    // With popitok at 0 the wheel turns in the click itself, and no card appears.
    button.OnClickK();
    EXPECT_EQ(wheel.turns, 1);
    EXPECT_FALSE(card());

    // From here on the click leads to an ad instead, and the button is locked while the wheel
    // spins.
    wheel.popitok = 3;
    button.spinning = true;
    step();
    EXPECT_FALSE(button.adButton->interactable);
    button.spinning = false;
    step();
    EXPECT_TRUE(button.adButton->interactable);
    button.OnClickK();
    ASSERT_TRUE(card());
    // The ad is watched to its end, yet the count stays at 1, because this scene is the widgets
    // one.
    run(8);
    EXPECT_EQ(wheel.turns, 1) << "a turn only in the wheel's own scene";
}

}  // namespace
}  // namespace vesk
