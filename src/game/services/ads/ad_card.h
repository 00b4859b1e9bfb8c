#pragma once

#include <memory>

#include "engine/platform/ads.h"
#include "engine/scene/game.h"
#include "engine/ui/label.h"

namespace vesk {

/// The local network's full-screen card: one of its pages at random, with a countdown. When the countdown
/// runs out the card has been watched, and closes; the close button, which Escape also presses, ends it
/// early, and a rewarded card then pays nothing. The game stands still beneath it, as under any
/// advertisement that takes the whole screen.
class AdCard final : public Component {
public:
    float seconds = 5;             ///< of real time
    std::vector<Ref<Node>> pages;  ///< one is shown
    Ref<Label> countdown;
    std::string counting = "{}";  ///< with the whole seconds left

    std::weak_ptr<Advertisement> showing;

    void Close();

    COMPONENT(AdCard, FIELDS(seconds, pages, countdown, counting), OPERATIONS(Close))

private:
    void onCreate() override { left_ = seconds; }
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { end(false); }
    void end(bool watched);

    float left_ = 0;
    TimeHold time_;  // until the card ends
};

/// While a card is up, the keys are its own: what its buttons leave reaches nothing beneath it. Pointers stop
/// at its dimmed backdrop.
class CardKeys final : public System {
public:
    explicit CardKeys(Game& game) : game_(game) {}

private:
    void handleInput() override;  // after the interface's, which has pressed the card's buttons

    Game& game_;
};

}  // namespace vesk
