#pragma once

#include "engine/render/flat_renderers.h"
#include "engine/scene/component.h"

namespace vesk {

/// The developers' shortcuts over the progress. Once shown, one panel stands, and it outlives scene changes.
class canvas_hack final : public Component {
public:
    void opalllev();           ///< opens levels 1 to 60
    void opallStars();         ///< three stars on levels 1 to 58
    void carson();             ///< owns all nine cars
    void mr();                 ///< a lot of money and RP
    void FinishLevel();        ///< takes every star, then crosses the first finish line with the player's car
    void JumpLevel();          ///< the scene that follows this one, directly
    void dlete();              ///< forgets every preference, so the next start is a first one
    void ShowH();              ///< the advertising test screen
    void Measure(bool shown);  ///< the measuring aids on the player's car
    /// The device's advertising identifier. There is none to be had here, so it is always empty.
    std::string GetAndroidAdvertiserId();

    COMPONENT(canvas_hack,
              OPERATIONS(opalllev, opallStars, carson, mr, FinishLevel, JumpLevel, dlete, ShowH, Measure))

private:
    void onEnable() override;
};

/// The older panel, with the same purpose and a few buttons of its own.
class PersistentDevPanel final : public Component {
public:
    void JumpNext();
    void Destr();
    void CompleteLevel();                    ///< with the three stars
    void CompleteLevelwithoutCheckpoints();  ///< without them
    void AddMoney();
    void AddRP();

    COMPONENT(PersistentDevPanel,
              OPERATIONS(JumpNext, Destr, CompleteLevel, CompleteLevelwithoutCheckpoints, AddMoney, AddRP))

private:
    void onStart() override;
};

/// A hidden spot that reveals `btn` after enough presses, and hides itself.
class enaB final : public Component {
public:
    static constexpr int pressesToReveal = 101;

    int i = 0;  ///< presses so far
    Ref<Node> btn;

    void Enn();

    COMPONENT(enaB, FIELDS(i, btn), OPERATIONS(Enn))
};

/// Counts presses, from 0 to 30 and round again.
class BtnHack final : public Component {
public:
    int i = 0;

    void OnPress(bool down) {
        if (down) i = i >= 30 ? 0 : i + 1;
    }

    COMPONENT(BtnHack, FIELDS(i), OPERATIONS(OnPress))
};

/// Writes above its node how high it stands: its clearance under the body above the ground, or with `COM`
/// the height of the point it marks, such as the centre of mass.
class Distance final : public Component {
public:
    Ref<TextMesh> text;
    bool COM = false;

    COMPONENT(Distance, FIELDS(text, COM))

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
};

}  // namespace vesk
