#pragma once

#include "engine/core/signal.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/common/balance.h"

namespace vesk {

/// A reward that the countdown gives.
struct TimedReward {
    Currency unit = Currency::Money;
    int amount = 0;

    RECORD(TimedReward, FIELDS(unit, amount))
};

/// The round-trip form of a moment, "2026-05-01T12:00:00.0000000Z", and back; nothing for a text that is
/// none.
std::string roundTripText(WallClock::time_point moment);
std::optional<WallClock::time_point> parseRoundTrip(std::string_view text);

/// "05:03:09" below a day, and "02 days 05:03:09" from one on.
std::string countdownText(float seconds);

/// A countdown that outlives the game, on the device's calendar, and the reward that its end allows. In the
/// spin game it refills the wheel's attempts at once; elsewhere the player claims with a button.
class TimedRewards final : public Component {
public:
    static constexpr auto timeKey = "TimedRewardsTime";

    float maxTime = 3600;  ///< seconds from one claim to the next
    int instance = 0;      ///< above 0, it keeps its own moment
    std::vector<TimedReward> rewards;
    bool randomReward = false;  ///< one of them by chance; otherwise the first
    Ref<Button> claimButton;
    Ref<Label> infoLabel;  ///< the time that is left
    Signal<const TimedReward&> claimed;

    float remaining() const { return remaining_; }
    bool claimable() const { return remaining_ <= 0; }
    void Claim();

    COMPONENT(TimedRewards, FIELDS(maxTime, instance, rewards, randomReward, claimButton, infoLabel),
              OPERATIONS(Claim))

private:
    void onStart() override;
    void onUpdate() override;
    void countFromStoredMoment();
    std::string key() const;
    void restart();  ///< stores the claim, and counts from `maxTime`
    void refillWheel();
    WallClock::time_point now() const;

    float remaining_ = 0;
};

/// Tallies each claimed reward under its own key, and says so in the log.
class IntegrationTimedRewards final : public Component {
public:
    static constexpr auto tallyKey = "MY_REWARD_KEY";

    COMPONENT(IntegrationTimedRewards)

private:
    void onStart() override;
};

}  // namespace vesk
