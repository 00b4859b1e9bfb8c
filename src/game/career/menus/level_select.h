#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vesk {

inline constexpr int finaleLevel = 60;

/// A level's button. Its node is named with the level's number, and its parent with the page's.
class LevelEnter final : public Component {
public:
    std::string levelName;
    bool can = true;      ///< the level is open
    Ref<Node> soundBman;  ///< sounds when an open level is pressed
    Color ColorCompleted, ColorReadyToStart,
        ColorDisabled;  ///< for the newest, a finished and a locked level
    Ref<Node> ramka;    ///< the frame around the newest level
    Vec3 frameOffset{-1.5f, 0.8f, 0};
    Ref<Node> zamok;  ///< the lock

    void OnPress();
    Sequence SwipeTO(int page);

    COMPONENT(LevelEnter,
              FIELDS(levelName, can, soundBman, ColorCompleted, ColorReadyToStart, ColorDisabled, ramka,
                     frameOffset, zamok),
              OPERATIONS(OnPress, SwipeTO))

private:
    void onCreate() override;
    void onStart() override;
    void markAsNewest();
};

/// One of the three stars on a level's button. Its node is named "StarFon" and its rank.
class ToggleLevStar final : public Component {
public:
    Sequence LateStart(float waitTime);

    COMPONENT(ToggleLevStar)

private:
    void onStart() override;
};

/// The badge on a level that was finished on the easy or the hard difficulty.
class LevHard final : public Component {
public:
    COMPONENT(LevHard)

private:
    void onStart() override;
};

/// The menu's way straight into the newest open level.
class levelPlay final : public Component {
public:
    Ref<Label> levelName;
    Ref<Image> levelImage;

    void OnPlayPress();

    COMPONENT(levelPlay, FIELDS(levelName, levelImage), OPERATIONS(OnPlayPress))

private:
    void onStart() override;
};

/// Shows the number of the level being played.
class LevelName final : public Component {
public:
    COMPONENT(LevelName)

private:
    void onEnable() override;
};

}  // namespace vesk
