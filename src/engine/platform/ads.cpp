/*
 * Runs advertisements on a queue of timed callbacks that is emptied at the start of a frame, so a
 * load never completes inside the call that asked for it. A loaded advertisement is handed to the
 * presenter, which settles it through `end` or `fail`; whichever comes first wins, as both set the
 * same flag. Callbacks hold weak pointers to loaders and advertisements, and do nothing once these
 * are gone.
 */
#include "engine/platform/ads.h"

#include <stdexcept>

namespace vesk {

Advertisement::Advertisement(AdFormat format, std::weak_ptr<AdNetwork> network)
    : format_(format), network_(std::move(network)) {}

void Advertisement::show() {
    const auto network = network_.lock();
    const auto failLater = [&](std::string message) {
        if (network)
            network->later([self = weak_from_this(), message] {
                if (const auto ad = self.lock()) ad->fail(message);
            });
    };
    if (std::exchange(shown_, true)) return failLater("this advertisement has been shown already");
    if (!network) return;
    // Taking the message out makes it spoil one show only.
    if (const auto message = std::exchange(network->failNextShow, std::nullopt)) return failLater(*message);
    if (!network->presenter || !network->presenter(*this)) failLater("nothing can show an advertisement now");
}

void Advertisement::destroy() { destroyed_ = true; }

void Advertisement::end(bool watchedToEnd) {
    if (destroyed_ || std::exchange(over_, true)) return;
    const auto network = network_.lock();
    // Copies, since a listener may replace them or destroy the advertisement.
    if (const auto rewarded = onRewarded; watchedToEnd && format_ == AdFormat::Rewarded && rewarded)
        rewarded(network ? network->rewardAmount : 1, "reward");
    // Checked again, since the reward's listener may have destroyed the advertisement.
    if (const auto dismissed = onDismissed; !destroyed_ && dismissed) dismissed();
}

void Advertisement::fail(const std::string& message) {
    if (destroyed_ || std::exchange(over_, true)) return;
    if (const auto failed = onFailedToShow) failed(message);
}

void AdLoader::load(const AdRequest& request, Loaded loaded, Failed failed) {
    if (request.adUnitId.empty()) throw std::invalid_argument("the request names no ad unit");
    const auto network = network_.lock();
    if (!network) throw std::runtime_error("the ad network is gone");
    std::function<void()> complete;
    if (auto message = std::exchange(network->failNextLoad, std::nullopt))
        complete = [failed = std::move(failed), message = std::move(*message)] { failed(message); };
    else
        complete = [loaded = std::move(loaded), format = format_, weak = network_] {
            loaded(std::make_shared<Advertisement>(format, weak));
        };
    network->later(
        [alive = std::weak_ptr(alive_), complete = std::move(complete)] {
            if (alive.lock()) complete();
        },
        network->loadSeconds);
}

void AdNetwork::later(std::function<void()> complete, double delay) {
    // With the clock at 10 and a delay of 0.5, this is due in the first frame at or after 10.5.
    pending_.push_back({clock_.unscaledTime + delay, std::move(complete)});
}

void AdNetwork::beginFrame() {
    // Due callbacks are moved out before any runs, because one may call `later` and change the
    // queue. What it adds waits for the next frame, even without a delay.
    std::deque<Pending> due;
    std::erase_if(pending_, [&](Pending& each) {
        if (each.due > clock_.unscaledTime) return false;
        due.push_back(std::move(each));
        return true;
    });
    for (Pending& each : due) each.complete();
}

}  // namespace vesk
