/*
 * Keeps rewards that come back after a set time, counted from the moment of the last claim, which
 * is stored as text in the preferences. Each update works out the remaining time anew from that
 * text, then refills the wheel by itself in the spin game, or lets the claim button be pressed.
 * `restart` stores the current moment and begins the next wait. A claim pays the reward and then
 * signals `claimed`, which `IntegrationTimedRewards` uses to keep a tally.
 */
#include "game/minigames/wheel/timed_rewards.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game.h"
#include "game/common/scene_change.h"
#include "game/minigames/wheel/wheel.h"

namespace vesk {
namespace {

constexpr auto firstShopVisit = "sssppp", firstSpinVisit = "mmmggg";

}  // namespace

std::string roundTripText(WallClock::time_point moment) {
    // Rounding down, not towards zero, keeps the fraction positive for moments before 1970 too. It
    // is written in units of 100 ns as seven digits, so a quarter of a second gives .2500000.
    const auto whole = std::chrono::floor<std::chrono::seconds>(moment);
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - whole).count() / 100;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(WallClock::to_time_t(whole)), ticks);
}

std::optional<WallClock::time_point> parseRoundTrip(std::string_view text) {
    std::tm parts{};
    int length = 0;
    const std::string copy(text);
    // The `%n` stores how many characters were read but does not add to the result, hence six
    // fields. What follows that length is the fraction and the zone.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &length) != 6)
        return std::nullopt;
    std::string_view rest = text.substr(static_cast<std::size_t>(length));
    double fraction = 0;
    if (rest.starts_with('.')) {
        // The search starts after the point; when digits run to the end it finds nothing, and
        // `min` turns that into the full length. The leading 0 makes a valid number of it, so .25
        // is read as 0.25.
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
        fraction = std::stod("0" + std::string(rest.substr(0, digits)));
        rest.remove_prefix(digits);
    }
    // Only UTC is accepted, written as Z or left out; any other ending makes the text invalid.
    if (rest != "Z" && !rest.empty()) return std::nullopt;
    // `tm` counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const std::time_t seconds = timegm(&parts);
    // `timegm` reports failure as -1, which is also the last second of 1969, so that one moment is
    // refused as well.
    if (seconds == -1) return std::nullopt;
    // The clock holds some centuries either side of 1970; a moment beyond them is its last one.
    constexpr auto reach =
        std::chrono::duration_cast<std::chrono::seconds>(WallClock::duration::max()).count();
    if (seconds >= reach || seconds <= -reach)
        return seconds > 0 ? WallClock::time_point::max() : WallClock::time_point::min();
    return WallClock::from_time_t(seconds) +
           std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(fraction));
}

std::string countdownText(float seconds) {
    // Rounding up keeps 00:00:00 for the real end: 0.2 s still reads 00:00:01. For 90061 s the
    // parts are 1 day, 1 hour, 1 minute and 1 second, shown as 01 days 01:01:01.
    const auto left = static_cast<long>(std::ceil(std::max(seconds, 0.f)));
    const long days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60, rest = left % 60;
    const std::string time = fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    return days > 0 ? fmt::format("{:02} days {}", days, time) : time;
}

WallClock::time_point TimedRewards::now() const { return game().shared<Device>().now(); }

std::string TimedRewards::key() const {
    // Instance 0 uses the bare key, while instance 2 adds _2, so several countdowns can share a
    // `timeKey`.
    return instance == 0 ? timeKey : fmt::format("{}_{}", timeKey, instance);
}

void TimedRewards::onStart() {
    const bool inSpinGame = scene().name() == scenes::miniGame(5);
    if (scene().name() == scenes::shop && prefs().getInt(firstShopVisit) != 1) {
        prefs().setInt(firstShopVisit, 1);
    } else if (inSpinGame && prefs().getInt(firstSpinVisit) != 1) {
        // The first visit to the spin game forgets any earlier claim, so that an old countdown
        // does not hold the refill back.
        prefs().remove(key());
        prefs().setInt(firstSpinVisit, 1);
    }
    countFromStoredMoment();
}

// Counted from the stored moment on the device's calendar, so the countdown also runs while the game is shut.
// A moment that does not parse allows a claim; one still to come counts as now, and is stored as now.
void TimedRewards::countFromStoredMoment() {
    const auto claimedAt = parseRoundTrip(prefs().getString(key()));
    if (!claimedAt) {
        remaining_ = 0;
        return;
    }
    const auto now = this->now();
    // Without this the countdown would stand at `maxTime` until the clock reached the stored
    // moment.
    if (*claimedAt > now) prefs().setString(key(), roundTripText(now));
    const auto secondsOf = [](WallClock::time_point moment) {
        return std::chrono::duration<double>(moment.time_since_epoch()).count();
    };
    // Each side is turned into seconds as a double before subtracting, because a parsed moment can
    // be the clock's very first and the difference would overflow its own duration. With a
    // `maxTime` of 3600 and a claim 600 s ago, 3000 remain.
    const double since = secondsOf(now) - secondsOf(std::min(*claimedAt, now));
    remaining_ = static_cast<float>(std::max(maxTime - since, 0.0));
}

void TimedRewards::onUpdate() {
    countFromStoredMoment();
    // The refill comes before the button and label, so they already show the new wait in the same
    // frame.
    if (claimable() && scene().name() == scenes::miniGame(5)) refillWheel();
    if (claimButton) claimButton->interactable = claimable();
    if (infoLabel) infoLabel->setText(countdownText(remaining_));
}

void TimedRewards::restart() {
    remaining_ = maxTime;
    prefs().setString(key(), roundTripText(now()));
}

void TimedRewards::refillWheel() {
    const Ref<WheelManager> wheel = scene().find<WheelManager>();
    if (!wheel) return;
    restart();
    // Only the shortfall is added: with a refill of 10 and 3 attempts left it gives 7, and with 12
    // left it gives 0, so extra attempts are kept.
    wheel->addAttempts(std::max(wheel->popitkaAtStart - wheel->popitok, 0));
}

void TimedRewards::Claim() {
    // An empty list returns before `restart`, so the wait is not started for nothing.
    if (!claimable() || rewards.empty()) return;
    restart();
    const TimedReward& reward = randomReward ? random().pick(rewards) : rewards.front();
    pay(prefs(), reward.unit, reward.amount);
    claimed(reward);
    if (scene().name() != scenes::shop) return;
    Node& canvas = scene().instantiate("CanvasReward");
    if (const Ref<Node> amount = canvas.find("Amount"))
        amount->get<Label>()->setText(reward.unit == Currency::Money ? fmt::format("+${}", reward.amount)
                                                                     : fmt::format("+{} RP", reward.amount));
}

void IntegrationTimedRewards::onStart() {
    const Ref<TimedRewards> rewards = node().get<TimedRewards>();
    if (!rewards) return;
    rewards->claimed.connect(*this, [this](const TimedReward& reward) {
        // Amounts of every currency are summed under one key, so the tally is a plain total; the
        // log line names the unit.
        prefs().setInt(tallyKey, prefs().getInt(tallyKey) + reward.amount);
        log().info("Claimed a timed reward of {} {}", reward.amount, enumName(reward.unit));
    });
}

}  // namespace vesk
