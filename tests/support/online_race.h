#pragma once

#include "engine/core/enum_names.h"
#include "engine/platform/room_client.h"
#include "game/common/balance.h"
#include "game/minigames/online/online_manager.h"
#include "game/vehicle/controller/car.h"
#include "playtest/player.h"
#include "support/game_test.h"
#include "support/rooms_server.h"

namespace vesk {

/// One player of the online drag race, in a game of its own that talks to the room server at `rooms`.
class Racer {
public:
    explicit Racer(const std::string& rooms, int money = 0, int rp = 0) : player(optionsFor(rooms)) {
        // The two games keep time only through the network; an advertisement's pause in one of them is a test
        // of its own (the services' tests), not of the race.
        prefs().setInt(pref::noInterstitials, 1);
        pay(prefs(), Currency::Money, money);
        pay(prefs(), Currency::RP, rp);
    }

    /// Opens the drag race, which goes to the rooms straight away.
    void enter() { player.load("miniGame6"); }

    Game& game() { return player.game(); }
    Scene& scene() { return game().scene; }
    Preferences& prefs() { return game().prefs; }
    RoomClient& rooms() { return game().shared<RoomClient>(); }
    GameManager& level() { return *GameManager::of(scene()); }
    std::size_t cars() { return scene().findAll<KVT_CarControllerV3>().size(); }
    bool sees(const std::string& query) { return player.sees(query); }
    int money() { return balance(prefs(), Currency::Money); }
    int rp() { return balance(prefs(), Currency::RP); }

    Player player;

private:
    static Options optionsFor(const std::string& rooms) {
        Options options = TestGame::options();
        options.rooms = rooms;
        options.scene = "menu";
        return options;
    }
};

/// build/shots/online, beside the tests' programs in build/bin.
inline std::filesystem::path shotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots" / "online";
}

/// Steps every racer, a frame each in turn, until the condition holds or `seconds` of game time have passed.
/// Games on a real network wait in real time, so a frame that changes nothing is cheap to spend on it.
inline bool runUntil(std::initializer_list<Racer*> racers, const std::function<bool()>& condition,
                     float seconds) {
    for (int left = roundToInt(seconds / Player::frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        for (Racer* racer : racers) racer->player.step();
    }
    return true;
}

/// Steps every racer until the condition holds, for as long as a network might take: the network's time is
/// real, and a game's time may run far ahead of it meanwhile.
inline bool awaitNetwork(std::initializer_list<Racer*> racers, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        for (Racer* racer : racers) racer->player.step();
    }
    return true;
}

/// Both games in one room, `first` with its car picked and `second` on the car picker, seeing that car.
inline void toThePicker(Racer& first, Racer& second, const std::string& firstCar = "1") {
    const std::string firstPick = "CanvasStartGarage/" + firstCar;
    // The second comes once the first has a room, or each might open one of its own.
    first.enter();
    ASSERT_TRUE(awaitNetwork({&first, &second}, [&] { return first.player.canTap(firstPick); }));
    first.player.tap(firstPick);
    // The game would give up on a rival after 30 to 60 s of its time; the network takes what it takes.
    first.scene().find<CountDown>()->a = 1e6f;
    second.enter();
    ASSERT_TRUE(awaitNetwork({&first, &second}, [&] {
        return second.player.canTap("CanvasStartGarage/1") && second.cars() == 1;
    }));
}

/// Both games in one room, and both cars picked: `first` picks its car, then `second`.
inline void pickCars(Racer& first, Racer& second, const std::string& firstCar = "1") {
    toThePicker(first, second, firstCar);
    if (!testing::Test::HasFatalFailure()) second.player.tap("CanvasStartGarage/1");
}

/// Both games on the line, and the lights out on both: `first` picks its car, then `second`.
inline void lineUp(Racer& first, Racer& second, const std::string& firstCar = "1") {
    pickCars(first, second, firstCar);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(awaitNetwork({&first, &second},
                             [&] { return first.level().canStartNow && second.level().canStartNow; }))
        << first.level().canStartNow << second.level().canStartNow << " cars " << first.cars()
        << second.cars() << " lights " << first.sees("CanvasStartSvetoforOnline")
        << second.sees("CanvasStartSvetoforOnline") << " rooms " << enumName(first.rooms().state())
        << enumName(second.rooms().state()) << " waiting " << first.sees("CanvasWaitOpp")
        << second.sees("CanvasWaitOpp") << first.sees("CanvasRoomsLost") << second.sees("CanvasRoomsLost");
}

/// A race from the lights to the result screens: `first` drives, and `second` too or stands on the line.
inline void raceFromTheLine(Racer& first, Racer& second, bool secondDrives = false) {
    first.player.drive(true);
    second.player.drive(secondDrives);
    ASSERT_TRUE(awaitNetwork({&first, &second}, [&] { return first.level().ended && second.level().ended; }));
    first.player.drive(false);
    second.player.drive(false);
    // The verdict waits for the other game's time, which comes over the network.
    ASSERT_TRUE(awaitNetwork(
        {&first, &second}, [&] { return first.sees("CanvasFinishMG4") && second.sees("CanvasFinishMG4"); }));
    runUntil(
        {&first, &second}, [] { return false; }, 1);  // the screens come in
}

/// A race from both games joining to the result screens: `first` drives, and `second` too or stands on the
/// line.
inline void raceToTheFinish(Racer& first, Racer& second, bool secondDrives = false,
                            const std::string& firstCar = "1") {
    lineUp(first, second, firstCar);
    if (!testing::Test::HasFatalFailure()) raceFromTheLine(first, second, secondDrives);
}

}  // namespace vesk
