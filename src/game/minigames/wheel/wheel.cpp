/*
 * A press decides the outcome before the wheel moves: TurnWheel draws the sector by weight and
 * derives the angle at which it rests. onUpdate then only eases the wheel to that angle, and
 * starts pay() once it is there. pay() runs the drawn sector's callback, and the Win methods read
 * their gain from that same sector through won(). So _finalSector must stay put from the draw
 * until the payment, which isClicked and _isStarted ensure by turning further spins away.
 */
#include "game/minigames/wheel/wheel.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/scene/game.h"
#include "game/common/balance.h"
#include "game/common/scene_change.h"
#include "game/minigames/wheel/spin_game.h"

namespace vesk {
namespace {

// Sound numbers of the spin game.
constexpr int spinStarts = 0, spinFails = 7, spinPressed = 8, nothingWon = 10, somethingWon = 11;

// The slope is 0 at both ends, so the wheel sets off and comes to rest without a jerk. A share of
// 0.25 gives about 0.10, and 0.5 gives 0.5.
float smootherstep(float share) {
    const float a = std::clamp(share, 0.f, 1.f);
    return a * a * a * (a * (6 * a - 15) + 10);
}

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

// Eight sectors rest at 45, 90 and so on up to 360, so sector 0 rests one share on, not at 0.
std::vector<float> sectorAngles(int count) {
    std::vector<float> angles;
    angles.reserve(count);
    // In floats, so that the last sector ends at 360 whatever the count.
    for (int i = 0; i < count; ++i)
        angles.push_back(360.0f / static_cast<float>(count) * static_cast<float>(i + 1));
    return angles;
}

// With weights 10, 30 and 60 the running sums are 10, 40 and 100: a draw of 40 gives sector 1, and
// 40.5 gives sector 2. A sector of weight 0 adds nothing to the sum, so a draw above 0 passes it
// over.
int pickSector(std::span<const float> weights, float draw) {
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if ((sum += weights[i]) >= draw) return static_cast<int>(i);
    return 0;
}

// From (0, sum], so that each sector's share of the draws is its share of the weights.
int drawSector(std::span<const float> weights, Random& random) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    return pickSector(weights, sum * (1 - random.value()));
}

// Where this is false, popitok stays at the 1 that onEnable gives it, and nothing is stored.
bool WheelManager::countsAttempts() const { return scene().name() == scenes::miniGame(5); }

GameManagerGM5& WheelManager::gameManager() const {
    // Throws instead of returning null, so callers use the result unchecked.
    const Ref<GameManagerGM5> found = scene().find<GameManagerGM5>();
    if (!found) throw std::runtime_error("the wheel stands in no spin game");
    return *found;
}

void WheelManager::onEnable() {
    for (const WheelSector& sector : Sectors) {
        if (!sector.EntrySector) continue;
        sector.EntrySector->textEntry->setText(sector.Label);
        sector.EntrySector->ImgEntry->sprite = sector.Icons;
        sector.EntrySector->ImgEntry->keepAspect = sector.ObjType != TypeObj::RP;
    }
    // Read again at each enabling, so a count stored meanwhile by others is taken up.
    popitok = countsAttempts() ? prefs().getInt(pref::spinAttempts) : 1;
    showAttempts();
}

void WheelManager::onStart() {
    layEntries();
    show(SectorLight, false);
}

// Each face goes where the pointer, straight above the centre, finds it when the wheel rests at its angle.
void WheelManager::layEntries() {
    if (entryRadius <= 0) return;
    // With four sectors the first angle is 90: its face is laid at -90, and the wheel's turn of 90
    // brings it back to the top.
    const std::vector<float> angles = sectorAngles(static_cast<int>(Sectors.size()));
    for (std::size_t i = 0; i < Sectors.size(); ++i)
        if (const Ref<SectorEntry> entry = Sectors[i].EntrySector)
            entry->node().setLocalPosition(fromEuler({0, 0, -angles[i]}) * Vec3(0, entryRadius, 0));
}

void WheelManager::showAttempts() {
    if (!popitokText) return;
    if (const Ref<Label> label = popitokText->getInChildren<Label>()) label->setText(std::to_string(popitok));
}

// Takes a negative count for a spin and a positive one for a refill; the total stops at 0.
void WheelManager::addAttempts(int count) {
    if (!countsAttempts()) return;
    popitok = std::max(popitok + count, 0);
    prefs().setInt(pref::spinAttempts, popitok);
    showAttempts();
}

// The attempt goes with the press, before the checks: a spin refused for want of RP, or pressed while another
// turns, costs one all the same.
void WheelManager::TurnWheel(bool free) {
    GameManagerGM5& manager = gameManager();
    if (countsAttempts() && popitok <= 0) {
        show(popitokText, false);
        scene().instantiate("UIRootOnlyMG5");
        return;
    }
    addAttempts(-1);
    if (manager.busy() || isClicked || _isStarted) return;
    // A free spin skips this check and the deduction below, but has still used up an attempt.
    if (!free && balance(prefs(), Currency::RP) < manager.Bet) {
        scene().instantiate("UIRootNORPMG5");
        return;
    }

    // Stays set until pay() has finished, half a second longer than _isStarted, so no new draw can
    // replace the sector that is being paid.
    isClicked = true;
    if (ArrowAnim) ArrowAnim->setTrigger("Turn");
    AudioManager& sounds = manager.sounds();
    sounds.PlaySound(spinPressed);
    if (!free) manager.DeductEnergy();
    manager.UI->ApplyEnergyText();
    manager.CurrentSpinning = true;
    sounds.PlaySound(spinStarts);
    manager.refreshPreviousAmount();
    _currentLerpRotationTime = 0;

    std::vector<float> weights;
    for (const WheelSector& sector : Sectors) weights.push_back(sector.Probability);
    _finalSector = drawSector(weights, random());
    _isStarted = true;
    // Sector 2 of eight gives 135 + 1800 = 1935 degrees. The turn is measured from _startAngle, so
    // from a rest at 315 the wheel covers 1620.
    _finalAngle = sectorAngles(static_cast<int>(Sectors.size())).at(_finalSector) + extraTurns;
}

void WheelManager::onUpdate() {
    if (countsAttempts() && timerText) {
        timerText->setActive(popitok <= 0);
        show(popitokText, popitok > 0);
    }
    if (!_isStarted) return;
    _currentLerpRotationTime += dt();
    if (_currentLerpRotationTime < spinSeconds) {
        setAngle(_startAngle +
                 (_finalAngle - _startAngle) * smootherstep(_currentLerpRotationTime / spinSeconds));
        return;
    }
    // Set outright, because the last frame rarely falls on exactly 5 s.
    setAngle(_finalAngle);
    _isStarted = false;
    _currentLerpRotationTime = spinSeconds;
    // Drops the whole turns, 1935 to 135, so the next spin starts from the same pose with a small
    // angle.
    _startAngle = std::fmod(_finalAngle, 360.f);
    start(pay());
}

void WheelManager::setAngle(float degrees) {
    if (Circle) Circle->setLocalEulerAngles({0, 0, degrees});
    const int peg = pegUnderPointer(degrees);
    // The new peg is stored and compared with the old in one step. However many pegs pass within a
    // frame, one tick sounds.
    if (std::exchange(peg_, peg) == peg) return;
    if (tickSound) tickSound->play();
    if (ArrowAnim) ArrowAnim->setTrigger("Tick");
}

// The pegs stand between the sectors, so one passes the pointer half a sector before each sector's angle.
int WheelManager::pegUnderPointer(float degrees) const {
    // With eight sectors a share is 45 degrees, and the number changes at 22.5: 22 degrees gives
    // 0, and 23 gives 1. The lower bound of 1 avoids a division by zero on a wheel without
    // sectors.
    const float sector = 360.f / std::max(static_cast<int>(Sectors.size()), 1);
    return static_cast<int>(std::floor(degrees / sector + 0.5f));
}

Sequence WheelManager::pay() {
    show(SectorLight, true);
    co_await seconds(0.5f);
    // Must run before isClicked is cleared, while the drawn sector is still guarded.
    won().RewardCallback(node());
    show(SectorLight, false);
    isClicked = false;
    _isStarted = false;
}

// A gain of 0 or less is still reported, with its own panel and the sound for nothing won.
void WheelManager::WinRP() {
    GameManagerGM5& manager = gameManager();
    const int gain = won().Gain;
    manager.UI->FloatingText(0, gain);
    manager.UpdateRP(gain);
    manager.UI->showPanel(gain > 0 ? 4 : 5);
    manager.sounds().PlaySound(gain > 0 ? somethingWon : nothingWon);
}

void WheelManager::WinCoinWheel() {
    GameManagerGM5& manager = gameManager();
    const int gain = won().Gain;
    manager.winCoins(gain);
    manager.UI->FloatingText(1, gain);
    manager.UI->showPanel(gain > 0 ? 6 : 7);
    manager.sounds().PlaySound(gain > 0 ? somethingWon : nothingWon);
}

void WheelManager::Fail() {
    GameManagerGM5& manager = gameManager();
    manager.CurrentSpinning = false;
    manager.sounds().PlaySound(spinFails);
}

}  // namespace vesk
