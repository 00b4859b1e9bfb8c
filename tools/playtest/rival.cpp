/*
 * Steps a second game beside the one under test, the two meeting through the shared LocalRooms.
 * The constructor brings it to the race, each step() picks a car, drives or runs a frame, and
 * leave() notes the outcome and closes the game for good.
 */
#include "playtest/rival.h"

#include "game/minigames/online/online_manager.h"

namespace vesk {

Options Rival::ownOptions(Options options) {
    // A save of its own, and other luck than the first game's.
    options.saveFolder /= "rival";
    options.cacheFolder /= "rival";
    options.seed += 1;
    options.scene = "menu";
    return options;
}

Rival::Rival(Options options, std::shared_ptr<LocalRooms> rooms, float leaveAfter, bool drives)
    : player_(ownOptions(std::move(options))), leaveAfter_(leaveAfter), drives_(drives) {
    // The rooms must be in place before the race loads, which is why the game starts in another
    // scene.
    player_.game().shared<RoomClient>().shareRooms(std::move(rooms));
    player_.load("miniGame6");
}

void Rival::step() {
    // After leaving, player_ has no game to ask.
    if (left_) return;
    try {
        if (player_.game().clock.sinceSceneStart() >= leaveAfter_) return leave();
        if (!picked_ && player_.canTap("CanvasStartGarage/1")) {
            // The tap itself runs two frames, so this step advances the rival by three.
            player_.tap("CanvasStartGarage/1");
            picked_ = true;
        }
        // It stays for its time, however long nobody comes.
        if (const auto wait = player_.game().scene.find<CountDown>()) wait->a = 1e6f;
        const auto level = GameManager::of(player_.game().scene);
        if (drives_ && !driving_ && level && level->canStartNow) {
            player_.drive(true);
            driving_ = true;
        }
        player_.step();
    } catch (const PlayFailure& failure) {
        throw PlayFailure(fmt::format("the rival's game: {}", failure.what()));
    }
}

void Rival::leave() {
    if (left_) return;
    const auto level = GameManager::of(player_.game().scene);
    // Noted before quit(), which destroys the game these answers come from.
    left_ = Leaving{.carCame = player_.game().shared<RoomClient>().inRoom() && player_.sees("tag:Player"),
                    .across = level && level->ended};
    player_.quit();
}

}  // namespace vesk
