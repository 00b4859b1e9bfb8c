#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "game/common/spin_wheel.h"

namespace vesk {

class GameManagerGM5;
class Random;

/// A sector's face on the wheel: its picture and its label.
class SectorEntry final : public Component {
public:
    Ref<Image> ImgEntry;
    Ref<Label> textEntry;

    COMPONENT(SectorEntry, FIELDS(ImgEntry, textEntry))
};

/// What a sector's `Gain` is counted in.
enum class TypeObj { Moneys, RP, Spins };

/// One sector of the wheel, as the scene sets it.
struct WheelSector {
    Ref<SectorEntry> EntrySector;
    std::string Label;
    int Gain = 100;
    TypeObj ObjType = TypeObj::Moneys;
    Asset<Sprite> Icons;
    float Probability = 100;  ///< a weight against the others
    Action RewardCallback;    ///< when the wheel has stopped on it

    float Percent() const { return Probability / 100; }

    RECORD(WheelSector, FIELDS(EntrySector, Label, Gain, ObjType, Icons, Probability, RewardCallback))
};

/// Where the wheel rests for each of `count` sectors, in degrees: the sector's number times a whole share of
/// the turn.
std::vector<float> sectorAngles(int count);

/// The sector whose share of the running sum of `weights` holds `draw`, from (0, sum]; the first when none
/// does.
int pickSector(std::span<const float> weights, float draw);

/// A sector drawn by its weight.
int drawSector(std::span<const float> weights, Random& random);

/// The wheel of fortune: it draws a sector by weight, turns five times and onto it in 5 s, and pays.
class WheelManager final : public SpinWheel {
public:
    static constexpr float spinSeconds = 5;
    static constexpr float extraTurns = 1800;  ///< degrees: five whole turns

    Ref<Node> Circle;         ///< what turns
    Ref<Node> SectorLight;    ///< lights the sector under the pointer while it pays
    Ref<Node> popitokText;    ///< the attempts, with their label
    int popitkaAtStart = 20;  ///< a refill's attempts
    Ref<Node> timerText;      ///< the refill's countdown, shown while no attempt is left
    std::vector<WheelSector> Sectors;
    Ref<Animator> ArrowAnim;     ///< the pointer: "Turn" as a spin starts, "Tick" at each peg
    Ref<AudioSource> tickSound;  ///< plays as a peg passes the pointer
    float entryRadius = 0;       ///< from the centre to each sector's face; at 0 the scene places them
    int selected = 0;            ///< no effect
    bool isClicked = false;
    float _finalAngle = 0, _startAngle = 0, _currentLerpRotationTime = 0;
    int _finalSector = 0;  ///< the sector drawn last
    bool _isStarted = false;

    void TurnWheel(bool free) override;
    void WinRP();
    void WinCoinWheel();
    void WinSpinsWheel() {}  ///< the spins panel pays them
    void Fail();
    void addAttempts(int count);  ///< stored at once, so no copy of them is ever written back

    bool countsAttempts() const;

    DERIVED_COMPONENT(WheelManager, SpinWheel,
                      FIELDS(Circle, SectorLight, popitokText, popitkaAtStart, timerText, Sectors, ArrowAnim,
                             tickSound, entryRadius, selected, isClicked, _finalAngle, _startAngle,
                             _currentLerpRotationTime, _finalSector, _isStarted),
                      OPERATIONS(WinRP, WinCoinWheel, WinSpinsWheel, Fail))

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void layEntries();
    void showAttempts();
    void setAngle(float degrees);
    int pegUnderPointer(float degrees) const;
    Sequence pay();
    const WheelSector& won() const { return Sectors.at(_finalSector); }
    GameManagerGM5& gameManager() const;

    int peg_ = 0;
};

}  // namespace vesk
