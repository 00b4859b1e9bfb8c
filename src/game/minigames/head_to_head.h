#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "game/career/level/level_manager.h"

namespace vesk {

/// What a head-to-head pays by the class of the player's car: more for a win in a bigger car; a loss costs.
struct HeadToHeadReward {
    int money = 0, rp = 0;
};
HeadToHeadReward headToHeadReward(int carNumber, bool won);

/// The common part of the drag race's and the tug of war's finish lines: the cars are brought to a halt, the
/// reward by car class goes to the level manager, and "CanvasFinishMG4" shows the verdict.
class HeadToHeadFinish : public Component {
public:
    Ref<Node> cam;  ///< the player's camera
    Ref<GameManager> GM;

    void RewardUser();

    COMPONENT(HeadToHeadFinish, FIELDS(cam, GM), OPERATIONS(RewardUser))

protected:
    enum class Line { Online, Offline, Tug };

    void onCreate() override { GM = GameManager::of(scene()); }
    /// Runs once, from the first car in. `won`: this game's player came first; nothing when another game has
    /// still to say, and the cars halt but the pay and the verdict wait for `settle`.
    void finish(Line line, std::optional<bool> won);
    /// Decides the scene now, for this line's `finish` to come later: nothing else may end it meanwhile.
    void claimAhead() { claimedAhead_ = claimedAhead_ || (GM && GM->claimEnding()); }
    void settle(bool won) {
        if (!verdict_) verdict_ = won;
    }
    bool finished() const { return started_; }
    bool settled() const { return verdict_.has_value(); }

private:
    Sequence timetable(Line line);
    Sequence advertiseAndShow(Line line, bool won);
    int playersCar(Line line) const;

    std::optional<bool> verdict_;
    bool claimedAhead_ = false, started_ = false;
};

/// The verdict of a head-to-head, on "CanvasFinishMG4" beside its pay-out.
class mg4finish final : public Component {
public:
    Color winColor = Color::hex(0x58C46B), looseColor = Color::hex(0xE5533D);
    Ref<Label> itogText;  ///< the verdict
    Ref<Node> stars;      ///< shown for a win

    void show(bool won);

    COMPONENT(mg4finish, FIELDS(winColor, looseColor, itogText, stars))
};

}  // namespace vesk
