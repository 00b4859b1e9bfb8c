#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/system.h"

namespace vesk {

enum class AdFormat { Interstitial, Rewarded };

/// What an advertisement is asked for with.
struct AdRequest {
    std::string adUnitId;
    std::vector<std::string> contextTags;
    std::optional<std::string> theme;
};

/// One advertisement that has loaded. Each show ends in exactly one of `onDismissed` and `onFailedToShow`; a
/// rewarded one that was watched to its end raises `onRewarded` first. Every event comes on the main thread.
class Advertisement : public std::enable_shared_from_this<Advertisement> {
public:
    Advertisement(AdFormat format, std::weak_ptr<class AdNetwork> network);

    AdFormat format() const { return format_; }
    void show();
    void destroy();  ///< after this it raises no event

    std::function<void()> onDismissed;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void(int amount, const std::string& type)> onRewarded;

    /// For the presenter: the show is over, watched to its end or closed early.
    void end(bool watchedToEnd);
    void fail(const std::string& message);

private:
    AdFormat format_;
    std::weak_ptr<AdNetwork> network_;
    bool shown_ = false, over_ = false, destroyed_ = false;
};

/// Loads one kind of advertisement. Its pending loads end with it.
class AdLoader {
public:
    using Loaded = std::function<void(std::shared_ptr<Advertisement>)>;
    using Failed = std::function<void(const std::string& message)>;

    AdLoader(std::weak_ptr<AdNetwork> network, AdFormat format)
        : network_(std::move(network)), format_(format) {}

    /// Completes in a later frame; throws when the request has no ad unit.
    void load(const AdRequest& request, Loaded loaded, Failed failed);

private:
    std::weak_ptr<AdNetwork> network_;
    AdFormat format_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The game's own advertisements: nothing leaves the device. A load completes after `loadSeconds`, and a
/// show is handed to `presenter`, which puts a card on the screen and reports how it ended.
class AdNetwork final : public System, public std::enable_shared_from_this<AdNetwork> {
public:
    explicit AdNetwork(const Clock& clock) : clock_(clock) {}

    std::unique_ptr<AdLoader> loader(AdFormat format) {
        return std::make_unique<AdLoader>(weak_from_this(), format);
    }

    /// Gives false when it cannot show one now.
    std::function<bool(Advertisement&)> presenter;
    float loadSeconds = 0.8f;  ///< of real time
    int rewardAmount = 1;

    // The three privacy switches. The local cards use none of them, since they know nothing of the player.
    bool userConsent = false, ageRestricted = false, locationTracking = false;

    // For tests: the next load or show fails with that message.
    std::optional<std::string> failNextLoad, failNextShow;

private:
    friend class AdLoader;
    friend class Advertisement;
    struct Pending {
        double due;  // unscaled seconds
        std::function<void()> complete;
    };

    void later(std::function<void()> complete, double delay = 0);
    void beginFrame() override;

    const Clock& clock_;
    std::deque<Pending> pending_;
};

}  // namespace vesk
