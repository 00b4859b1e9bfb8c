/*
 * Ends a head-to-head race, from the first car over the line to the verdict screen. finish()
 * claims the ending and starts timetable(), which brakes the cars, waits for a verdict if there is
 * none yet, hands the reward to the level manager and passes on to advertiseAndShow().
 */
#include "game/minigames/head_to_head.h"

#include "engine/audio/audio_source.h"
#include "game/common/car_identity.h"
#include "game/common/music.h"
#include "game/common/rewards.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/endings.h"

namespace vesk {

// Cars up to 3 are class 1, 4 to 6 class 2 and the rest class 3. Car 5 therefore wins 1000 money
// and 100 RP, or loses 500 money and 25 RP; the RP loss is the same for every class.
HeadToHeadReward headToHeadReward(int carNumber, bool won) {
    const int carClass = carNumber <= 3 ? 1 : carNumber <= 6 ? 2 : 3;
    return won ? HeadToHeadReward{500 * carClass, 50 * carClass} : HeadToHeadReward{-250 * carClass, -25};
}

void HeadToHeadFinish::RewardUser() { rewardUser(game()); }

void HeadToHeadFinish::finish(Line line, std::optional<bool> won) {
    // A claim made ahead is used up here in place of a new one. Testing started_ first keeps later
    // cars from claiming again.
    if (started_ || !GM || !(std::exchange(claimedAhead_, false) || GM->claimEnding())) return;
    started_ = true;
    verdict_ = won;
    start(timetable(line));
}

int HeadToHeadFinish::playersCar(Line line) const {
    if (const auto car = scene().findTagged<CarIdentity>("Player")) return car->carNumber;
    if (line != Line::Online) log().warning("the player's car has no number");
    return 1;
}

Sequence HeadToHeadFinish::timetable(Line line) {
    removeControls(scene());
    const auto cars = scene().findAll<KVT_CarControllerV3>();
    cam = scene().findTagged("PlayerCamera");
    if (line == Line::Online) {
        if (const Ref<KVT_Camera> camera = cam ? cam->get<KVT_Camera>() : nullptr) camera->SetToTPS();
    } else if (line == Line::Offline) {
        if (const Ref<AudioSource> sound = node().get<AudioSource>()) sound->play();
        circleCamera(scene());
    }
    co_await seconds(0.5f);
    for (const auto& car : cars)
        if (car) car->brakeInput = 0.01f;
    co_await seconds(1);
    for (const auto& car : cars) {
        if (!car) continue;
        car->canControl = false;
        car->brakeInput = 1;
        if (const Ref<Node> sounds = car->node().find("All Audio Sources")) sounds->setActive(false);
    }
    while (!verdict_) co_await nextFrame();
    // The verdict came with finish() or from settle(), which keeps the first one it is given.
    const bool won = *verdict_;
    const HeadToHeadReward reward = headToHeadReward(playersCar(line), won);
    // The pay must be with the level manager before the finish screen appears.
    GM->MoneyForLevel = reward.money;
    GM->RPForLevel = reward.rp;
    co_await seconds(0.1f);
    Sequence rest = advertiseAndShow(line, won);
    co_await rest;
}

// From 1.6 s after the trigger.
Sequence HeadToHeadFinish::advertiseAndShow(Line line, bool won) {
    const bool advertise = interstitialsWanted(game());
    // A loss outside online play holds the advertisement back by half a second, so the screen
    // follows 0.6 s after this point instead of 0.1 s.
    const bool lateAdvertisement = advertise && !won && line != Line::Online;
    if (advertise || (line == Line::Online ? won : !won)) clearRewardNotice(game());
    if (lateAdvertisement) co_await seconds(0.5f);
    if (advertise) requestInterstitial(game());
    co_await seconds(0.1f);
    Node& screen = scene().instantiate("CanvasFinishMG4");
    screen.get<mg4finish>()->show(won);
    playFinishMusic(game());
}

void mg4finish::show(bool won) {
    itogText->color = won ? winColor : looseColor;
    itogText->term = won ? "youwin" : "youlost";
    if (stars) stars->setActive(won);
}

}  // namespace vesk
