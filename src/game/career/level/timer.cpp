/*
 * Counts a level's time down or up, writes it to a label and ends the level when it runs out. The
 * start value comes from the level's design and the difficulty. A timer that waits for the start
 * begins once the lights have set canStartNow and no pause is open. Each frame then moves the time
 * on, and reaching the limit stops the clock and raises an event. Running out of time leads to one
 * of two endings, depending on whether the level is a car chase.
 */
#include "game/career/level/timer.h"

#include <fmt/chrono.h>

#include "game/career/level/finish_lines.h"
#include "game/career/level/pause.h"
#include "game/common/music.h"
#include "game/common/scene_change.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

// Added to the level's own time on the easy setting: 60 s becomes 70.
constexpr float easyBonusSeconds = 10;

struct Reading {
    long day, hour, minute, second, millisecond;
};

// The time is rounded to whole milliseconds before it is divided, so that 59.9996 s carries over
// into 1 min 0 s. For example, 3725.5 s is 3,725,500 ms, which gives 1 h, 2 min, 5 s and 500 ms.
// Negative times read as 0.
Reading split(float elapsed) {
    const long all = std::lround(std::max(elapsed, 0.f) * 1000.0);
    return {all / 86'400'000, all / 3'600'000 % 24, all / 60'000 % 60, all / 1000 % 60, all % 1000};
}

Reading timeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::tm local = fmt::localtime(system_clock::to_time_t(now));
    // tm_yday counts from 0, so the 1 makes January 1st day 1.
    return {local.tm_yday + 1, local.tm_hour, local.tm_min, local.tm_sec,
            duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000};
}

// The digits are a minimum width filled with zeros: 7 in two digits is "07", while 123 in one
// stays "123". A hidden piece takes its separators with it.
std::string piece(bool shown, const char* before, long value, int digits, const char* behind = "") {
    return shown ? fmt::format("{}{:0{}}{}", before, value, digits, behind) : "";
}

}  // namespace

void Timer::onStart() {
    const GameManager& level = *GameManager::of(scene());
    const bool easy = game().shared<KVT_Settings>().urovenSl == KVT_Settings::UrovenSl::Easy;
    isCarChase = level.chaseCar;
    gameTime = startTime = level.seconds + (easy ? easyBonusSeconds : 0);
    if (timerState == State::Counting && timerType != TimerType::CountDown && !setStartTimeForCountUp)
        gameTime = 0;
    UpdateUIText();
    if (waitsForStart) start(startWithTheCar());
}

Sequence Timer::startWithTheCar() {
    const Ref<GameManager> level = GameManager::of(scene());
    while (!decided(game()) && (!level->canStartNow || levelPaused(scene()))) co_await nextFrame();
    if (!decided(game())) StartTimer();
}

void Timer::StartTTT() {
    after(1, [this] { StartTimer(); });
}

void Timer::StopTimer() {
    timerState = State::Disabled;
    if (setZeroTimescale) clock().timeScale = 0;
    // The last frame of a count down usually oversteps: 0.01 s less a frame of 0.016 s would leave
    // -0.006.
    gameTime = std::max(gameTime, 0.f);
    UpdateUIText();
}

// The state is left alone, so a running timer runs on from the new value and a stopped one stays
// stopped.
void Timer::ResetTimer() {
    gameTime = timerType == TimerType::CountDown ? startTime : 0;
    UpdateUIText();
}

void Timer::RestartTimer() {
    ResetTimer();
    StartTimer();
}

void Timer::onUpdate() {
    if (timerState == State::Counting) count();
    UpdateUIText();
}

void Timer::count() {
    const bool down = timerType == TimerType::CountDown;
    gameTime += (down ? -dt() : dt()) * timerSpeed;
    // An endless count has no limit, so it reaches neither the scene change nor timeUp.
    if (timerType == TimerType::CountUpInfinite) return;
    if (loadSceneOn == LoadSceneOn::SpecificTime &&
        (down ? gameTime <= timeToLoadScene : gameTime >= timeToLoadScene))
        loadSceneOrMenu(game(), loadSceneName);
    if (down ? gameTime <= 0 : gameTime >= finishTime) timeUp(down);
}

void Timer::timeUp(bool down) {
    // A count down stops before it tells, so that it reads 0; a count up tells at the time it reached.
    if (down) StopTimer();
    timesUpEvent(node());
    if (!down) StopTimer();
    for (const Ref<Node>& doomed : destroyOnFinish)
        if (doomed) doomed->destroy();
    if (loadSceneOn == LoadSceneOn::TimesUp) loadSceneOrMenu(game(), loadSceneName);
}

std::string Timer::FormatSeconds(float elapsed) const {
    if (timerType == TimerType::CountUpInfinite) {
        const Reading time = useSystemTime ? timeOfDay() : split(elapsed);
        const Parts& shown = displayOptions;
        return piece(shown.days, "", time.day, 3, ":") + piece(shown.hours, "", time.hour, 2, ":") +
               piece(shown.minutes, "", time.minute, 2, ":") + piece(shown.seconds, ".", time.second, 2) +
               piece(shown.milliseconds, ".", time.millisecond, 3);
    }
    // Each leadingZero flag adds 1 to the width, so 5 s reads "5" or "05". With both zeros on and
    // the hours hidden, 65.25 s reads "01:05.250". A hidden unit is not carried into the next:
    // without minutes, 65 s reads "05".
    const Reading time = split(elapsed);
    return piece(timerFormat.hours, "", time.hour, 1 + leadingZero.hours, ":") +
           piece(timerFormat.minutes, "", time.minute, 1 + leadingZero.minutes, ":") +
           piece(timerFormat.seconds, "", time.second, 1 + leadingZero.seconds) +
           piece(timerFormat.milliseconds, ".", time.millisecond, 3);
}

void Timer::UpdateUIText() {
    if (timerTextDefault) timerTextDefault->setText(FormatSeconds(gameTime));
}

void Timer::TheTimeIsOver() {
    // The ending is claimed first, so the sequence runs only if the claim is granted.
    if (claimEnding(game())) start(timeOver());
}

Sequence Timer::timeOver() {
    // In a chase the cars freeze at once, before the first wait, and the finish screen follows.
    // Other levels leave the cars alone and get the time-off card after the same 0.7 s.
    if (isCarChase) freezeCars();
    co_await seconds(0.2f);
    if (isCarChase) circleCamera(scene());
    fadeMusic(game());
    co_await seconds(0.5f);
    if (!isCarChase) {
        showGaugesOnly(scene());  // the card's buttons are the way on, and it stands where the wheel may
        scene().instantiate("CanvasTimeOFF");
        co_return;
    }
    if (const auto finish = scene().find<FinishEnterCarChase>()) finish->SetLevC();
    scene().instantiate("CanvasFinish");
    // Comes last, because the timer itself sits under this root.
    node().root().setActive(false);
}

void Timer::freezeCars() {
    // The qualifier picks the free function; without it the method would call itself.
    vesk::freezeCars(scene());
    removeControls(scene());
    finished = true;
}

void Timer::onLateUpdate() {
    // Repeated in each late update once the freeze has set finished, not just at the moment of
    // freezing.
    if (finished) holdPlayerCar(game());
}

}  // namespace vesk
