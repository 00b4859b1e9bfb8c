#pragma once

#include "engine/scene/action.h"
#include "engine/ui/label.h"
#include "game/common/level_rules.h"

namespace vesk {

/// The level's clock. When it runs out the level is lost, unless it is a chase, which is then won.
class Timer final : public LevelClock {
public:
    enum class TimerType { CountUp, CountDown, CountUpInfinite };
    enum class LoadSceneOn { Disabled, TimesUp, SpecificTime };
    struct Parts {
        bool milliseconds = true, seconds = true, minutes = true, hours = true, days = true;
        RECORD(Parts, FIELDS(milliseconds, seconds, minutes, hours, days))
    };

    TimerType timerType = TimerType::CountUp;
    float gameTime = 0, startTime = 0, finishTime = 0;  ///< seconds; a `CountUp` ends at `finishTime`
    float timerSpeed = 1;
    bool setStartTimeForCountUp = false;
    bool waitsForStart = false;  ///< begins to count once the player may drive
    bool useSystemTime = false;  ///< the endless count shows the time of day
    bool setZeroTimescale = false;

    Ref<Label> timerTextDefault;
    Parts timerFormat, leadingZero;
    Parts displayOptions;  ///< of the endless count

    Action timesUpEvent;
    std::vector<Ref<Node>> destroyOnFinish;
    LoadSceneOn loadSceneOn = LoadSceneOn::Disabled;
    std::string loadSceneName;
    float timeToLoadScene = 0;
    bool isCarChase = false, finished = false;

    void StartTimer() { timerState = State::Counting; }
    void StartTTT();  ///< in a second
    void StopTimer();
    void ResetTimer();
    void RestartTimer();
    void AddTime(float value) { gameTime += value; }
    float GetTimerValue() const { return gameTime; }
    void TheTimeIsOver();
    std::string FormatSeconds(float elapsed) const;
    void UpdateUIText();

    DERIVED_COMPONENT(Timer, LevelClock,
                      FIELDS(timerType, gameTime, startTime, finishTime, timerSpeed, setStartTimeForCountUp,
                             waitsForStart, useSystemTime, setZeroTimescale, timerTextDefault, timerFormat,
                             leadingZero, displayOptions, timesUpEvent, destroyOnFinish, loadSceneOn,
                             loadSceneName, timeToLoadScene, isCarChase, finished),
                      OPERATIONS(StartTimer, StartTTT, StopTimer, ResetTimer, RestartTimer, AddTime,
                                 TheTimeIsOver))

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    Sequence startWithTheCar();
    void count();
    void timeUp(bool down);
    Sequence timeOver();
    void freezeCars();
};

}  // namespace vesk
