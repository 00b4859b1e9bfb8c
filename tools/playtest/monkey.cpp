#include "playtest/monkey.h"

#include <deque>

#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/screen_map.h"
#include "game/career/level/finish_lines.h"
#include "game/career/level/timer.h"
#include "game/common/balance.h"
#include "game/common/car_identity.h"
#include "game/common/outcome.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"
#include "game/minigames/head_to_head.h"
#include "game/minigames/turret/turret_screens.h"
#include "game/racingkit/race/player_data.h"
#include "playtest/rival.h"

namespace vesk {
namespace {

/// A screen that stays the same this long, in simulated seconds, is searched for a way out.
constexpr float stuckSeconds = 60;
constexpr std::size_t trailLength = 12;
constexpr std::array keys{"up",   "down",      "left",     "right",   "space",   "enter",   "escape",
                          "tab",  "backspace", "c",        "r",       "w",       "a",       "s",
                          "d",    "e",         "f",        "digit1",  "pageUp",  "padA",    "padB",
                          "padX", "padY",      "padStart", "padBack", "padLeft", "padRight"};
constexpr std::array leavingKeys{"escape", "enter", "space", "padB", "padStart"};
/// What leaves the online race from its screens: Escape, the back buttons, and restart, which runs the scene
/// anew.
constexpr std::array raceLeavingKeys{"escape", "padB", "padBack", "r"};
constexpr std::array raceLeavingButtons{"ButtonBack", "ButtonRestart"};
/// The share of leaving actions that the monkey still takes while a rival is in its online race.
constexpr float leavesRival = 0.1f;
/// What a player may press as a result comes: pause, the engine key, restart; and the pause buttons below.
constexpr std::array endingKeys{"escape", "padStart", "x", "padBack", "r"};
constexpr std::array pauseButtons{"ButtonPause", "SettingsButton"};
constexpr std::array<glm::ivec2, 9> screens{{{1280, 720},
                                             {1920, 1080},
                                             {720, 1280},
                                             {800, 600},
                                             {240, 240},
                                             {2560, 1080},
                                             {1024, 768},
                                             {375, 812},
                                             {4096, 2160}}};
/// Scenes for trying one part of the game, started from the command line and left by closing the window.
constexpr std::array benches{"bikeTest",   "padTestA",    "padTestB",  "platformer",
                             "worldDrive", "worldFlight", "worldTiles"};
constexpr std::array balances{pref::money, pref::rp, NOVK::kitPref::currency};
/// s of the race that the one who stays may take to its result once the rival has left: the rival's leaving
/// and the verdict take 3.5 s, and the car may be a moment from the line.
constexpr float resultWithin = 15;
constexpr float rivalStaysAtMost = 40;  ///< s

std::uint64_t mix(std::uint64_t digest, std::string_view text) {
    for (const unsigned char c : text) digest = (digest ^ c) * 1099511628211ull;  // FNV-1a
    return digest;
}

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed, std::vector<std::string> scenes)
        : player_(player), random_(seed), seed_(seed), scenes_(std::move(scenes)) {
        // The rooms keep the games' simulated time, so that a seed plays the same race again.
        rooms_ = makeLocalRooms([clock = roomsClock_] { return *clock; });
        player_.alongside([this] {
            *roomsClock_ += Player::frameSeconds;
            bringRival();
            stepRival();
        });
    }
    ~Monkey() { player_.alongside(nullptr); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyRun play(float seconds) {
        try {
            begin();
            while (run_.seconds < seconds) {
                act();
                check();
            }
        } catch (const std::exception& failure) {
            throw PlayFailure(fmt::format(
                "monkey seed {} after {:.1f} s, action {} ({}): {}\nlast actions:\n{}", seed_, run_.seconds,
                run_.actions, trail_.empty() ? "" : trail_.back(), failure.what(), fmt::join(trail_, "\n")));
        }
        run_.digest = digest();
        return run_;
    }

private:
    Game& game() { return player_.game(); }

    void begin() {
        if (scenes_.empty())
            for (const char* folder : {"scenes", "levels"})
                for (std::string& name : game().resources.names(folder)) scenes_.push_back(std::move(name));
        std::ranges::sort(scenes_);
        shareRooms();
        if (random_.chance(0.5f)) game().prefs.setInt(pref::money, random_.range(0, 300'000));
        if (random_.chance(0.5f)) game().prefs.setInt(pref::rp, random_.range(0, 5'000));
        if (random_.chance(0.7f)) loadAny();
        screen_ = signature();
    }

    /// One random thing a player, a phone or a network might do, and the time after it.
    void act() {
        ++run_.actions;
        const float roll = random_.value();
        if (roll < 0.35f)
            tapControl();
        else if (roll < 0.45f)
            tapAnywhere();
        else if (roll < 0.53f)
            dragAnywhere();
        else if (roll < 0.73f)
            pressKey();
        else if (roll < 0.77f)
            passTime(random_.range(0.1f, 5.f), "wait");
        else if (roll < 0.80f)
            aroundAnEnding();
        else if (roll < 0.84f)
            resize();
        else if (roll < 0.88f)
            cutNetwork();
        else if (roll < 0.92f)
            driveAWhile();
        else if (roll < 0.96f)
            draw();
        else if (!mayLeave())
            passTime(random_.range(0.1f, 5.f), "stay with the rival, wait");
        else if (roll < 0.985f)
            loadAny();
        else
            restart();
    }

    void note(std::string action) {
        trail_.push_back(
            fmt::format("{:8.1f} s  {}: {}", run_.seconds, game().scene.name(), std::move(action)));
        if (trail_.size() > trailLength) trail_.pop_front();
    }

    /// Runs what the game does in the time that an action takes, and counts that time.
    template <class Doing>
    void timed(Doing doing) {
        const double before = game().clock.unscaledTime;
        doing();
        run_.seconds += static_cast<float>(game().clock.unscaledTime - before);
    }

    void passTime(float seconds, std::string_view why) {
        note(fmt::format("{} {:.2f}", why, seconds));
        timed([&] { player_.wait(seconds); });
    }

    Vec2 anywhere() { return player_.pixelAt({random_.value(), random_.value()}); }
    float touchTime() { return random_.chance(0.8f) ? 0 : random_.range(0.1f, 2.f); }

    void tapControl() {
        const ScreenMap map(game().scene);
        std::vector<Ref<Selectable>> controls = map.usableControls();
        if (!mayLeave())
            std::erase_if(controls, [](const Ref<Selectable>& each) {
                return std::ranges::count(raceLeavingButtons, each->node().name()) > 0;
            });
        if (controls.empty()) return tapAnywhere();
        Node& node = random_.pick(controls)->node();
        const ScreenMap::Entry* entry = map.entryOf(node);
        if (!entry) return tapAnywhere();
        const float seconds = touchTime();
        note(fmt::format("tap {} {:.2f}", node.path(), seconds));
        timed([&] { player_.press(entry->frame.center(), seconds); });
    }

    void tapAnywhere() {
        const Vec2 pixel = anywhere();
        const float seconds = touchTime();
        note(fmt::format("tap {:.0f} {:.0f} {:.2f}", pixel.x, pixel.y, seconds));
        timed([&] { player_.press(pixel, seconds); });
    }

    void dragAnywhere() {
        const Vec2 from = anywhere(), to = anywhere();
        const float seconds = random_.range(0.05f, 1.f);
        note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds));
        timed([&] { player_.drag(from, to, seconds); });
    }

    void pressKey() {
        const std::string_view name = stayingKey(random_.pick(keys));
        const float seconds = random_.chance(0.6f) ? 0 : random_.range(0.1f, 6.f);
        note(fmt::format("key {} {:.2f}", name, seconds));
        timed([&] { player_.key(name, seconds); });
    }

    /// Brings the scene's result on at a random press of a few, each within a second of the next.
    void aroundAnEnding() {
        const int presses = random_.range(2, 7), endingAt = random_.range(0, presses);
        for (int press = 0; press < presses; ++press) {
            if (press == endingAt) bringEnding();
            pressNearEnding();
            passTime(random_.range(0.f, 0.5f), "wait");
            check();
        }
    }

    /// As the developer panel's instant win does, or by letting the clock run out, where the scene has
    /// either.
    void bringEnding() {
        const Scene& scene = game().scene;
        const auto finish = scene.find<FinishEnter>();
        if (finish && random_.chance(0.5f)) {
            note("win at once");
            return finish->Hack(random_.chance(0.5f) ? 3 : 0);
        }
        if (const auto timer = scene.find<Timer>();
            timer && timer->timerType == Timer::TimerType::CountDown) {
            note("the level's time almost out");
            timer->gameTime = std::min(timer->gameTime, random_.range(0.f, 1.f));
        } else if (const auto turret = scene.find<TimerL>()) {
            note("the turret's time almost out");
            turret->totalTime = std::min(turret->totalTime, random_.range(0.f, 1.f));
        }
    }

    void pressNearEnding() {
        const ScreenMap map(game().scene);
        for (const Ref<Selectable>& control : map.usableControls())
            if (std::ranges::count(pauseButtons, control->node().name()) && random_.chance(0.5f)) {
                const ScreenMap::Entry* entry = map.entryOf(control->node());
                note("tap " + control->node().path());
                return timed([&] { player_.press(entry->frame.center(), 0); });
            }
        const std::string_view name = stayingKey(random_.pick(endingKeys));
        note(fmt::format("key {}", name));
        timed([&] { player_.key(name, 0); });
    }

    void resize() {
        Screen& screen = game().shared<Screen>();
        screen.size = random_.pick(screens);
        note(fmt::format("resize {}x{}", screen.size.x, screen.size.y));
        timed([&] { player_.step(); });
    }

    void cutNetwork() {
        Device& device = game().shared<Device>();
        device.forcedReachability = !device.forcedReachability.value_or(true);
        passTime(random_.range(0.f, 3.f),
                 *device.forcedReachability ? "network on, wait" : "network off, wait");
    }

    void driveAWhile() {
        const float seconds = random_.range(3.f, 40.f);
        note(fmt::format("drive on for {:.1f}", seconds));
        timed([&] {
            player_.drive(true);
            player_.wait(seconds);
            player_.drive(false);
        });
    }

    void draw() {
        note("draw a frame");
        timed([&] { player_.step(true); });
    }

    void loadAny() {
        const std::string& scene = random_.pick(scenes_);
        note("load " + scene);
        timed([&] { player_.load(scene); });
        run_.scenes.insert(scene);
    }

    void restart() {
        note("restart");
        player_.restart();
        ++games_;
        shareRooms();
        run_.seconds += static_cast<float>(game().clock.unscaledTime);  // the new game's clock began at 0
    }

    /// The scene and the controls that a player could press: what tells one screen from another.
    std::string signature() {
        std::string shown = game().scene.name();
        for (const Ref<Selectable>& control : ScreenMap(game().scene).usableControls())
            shown += "|" + control->node().path();
        return shown;
    }

    void check() {
        run_.scenes.insert(game().scene.name());
        checkResultHolds();
        checkRivalLeft();
        for (const char* key : balances) {
            const auto found = game().prefs.all().find(key);
            if (found == game().prefs.all().end()) continue;
            const int* value = std::get_if<int>(&found->second);
            if (!value) throw PlayFailure(fmt::format("the balance {} is no whole number", key));
            if (*value < 0) throw PlayFailure(fmt::format("the balance {} is {}", key, *value));
        }
        if (std::string now = signature(); now != screen_) {
            screen_ = std::move(now);
            shownSince_ = run_.seconds;
        } else if (run_.seconds - shownSince_ > stuckSeconds &&
                   std::ranges::count(benches, game().scene.name()) == 0) {
            findWayOut();
        }
    }

    /// What stood when the scene was decided: none of it may come back, or start, afterwards.
    struct Held {
        double sceneStart;
        bool options, controls, turretPause, engine;
    };

    Held heldNow() {
        const Scene& scene = game().scene;
        const auto car = scene.findTagged<KVT_CarControllerV3>("Player");
        return {game().clock.sceneStart, scene.findNamed("CanvasOptions(Clone)") != nullptr,
                !scene.findAllTagged("UIUPR").empty(), scene.findNamed("CanvasPause") != nullptr,
                car && car->engineRunning};
    }

    void checkResultHolds() {
        if (!decided(game())) return held_.reset();
        const Held now = heldNow();
        if (!held_ || held_->sceneStart != now.sceneStart) {
            held_ = now;
            return;
        }
        for (const auto& [came, what] :
             {std::pair{now.options && !held_->options, "the options opened"},
              {now.controls && !held_->controls, "the driving controls came back"},
              {now.turretPause && !held_->turretPause, "the turret's pause opened"},
              {now.engine && !held_->engine, "the player's engine started"}})
            if (came) throw PlayFailure(fmt::format("after the result, {}", what));
        held_ = now;
    }

    void shareRooms() { game().shared<RoomClient>().shareRooms(rooms_); }

    /// The scene as it stands now: the game it is in, by how many came before, and when it came in.
    std::pair<int, double> sceneNow() { return {games_, game().clock.sceneStart}; }

    /// While a rival races here, or its leaving has still to bring this game's result, the monkey mostly
    /// stays: it takes a leaving action only now and then.
    bool mayLeave() {
        const bool staying = (rival_ || rivalLeft_) && sceneNow() == rivalScene_;
        return !staying || random_.chance(leavesRival);
    }

    /// The key, or another that does not leave the race when the monkey stays in it.
    std::string_view stayingKey(std::string_view name) {
        if (!std::ranges::count(raceLeavingKeys, name) || mayLeave()) return name;
        return "up";
    }

    /// Once in each visit to the online race, mostly, another player comes to the room where this game waits
    /// alone, and leaves it at a random moment.
    void bringRival() {
        RoomClient& rooms = game().shared<RoomClient>();
        if (rival_ || rivalScene_ == sceneNow() || game().scene.name() != scenes::miniGame(6) ||
            !rooms.inRoom() || rooms.playerList().size() != 1)
            return;
        rivalScene_ = sceneNow();
        if (random_.chance(0.2f)) return;
        const float leaveAfter = random_.range(0.f, rivalStaysAtMost);
        const bool drives = random_.chance(0.5f);
        note(fmt::format("a rival comes, {}, to leave after {:.1f} s", drives ? "driving" : "standing",
                         leaveAfter));
        rival_ = std::make_unique<Rival>(player_.options(), rooms_, leaveAfter, drives);
        ++run_.rivals;
    }

    /// A frame of the rival's game beside each of this one's; it leaves with the scene it came to.
    void stepRival() {
        if (!rival_) return;
        if (sceneNow() == rivalScene_)
            rival_->step();
        else
            rival_->leave();
        const auto& left = rival_->left();
        if (!left) return;
        note(fmt::format("the rival left{}", left->carCame ? "" : " before its car came"));
        // Its car came, and this game had no result yet: it must reach one, a win unless the rival's time was
        // out.
        if (sceneNow() == rivalScene_ && left->carCame && !player_.sees("CanvasFinishMG4"))
            rivalLeft_ = RivalLeft{.scene = rivalScene_,
                                   .by = game().clock.sinceSceneStart() + resultWithin,
                                   .win = !left->across,
                                   .money = balance(game().prefs, Currency::Money)};
        rival_.reset();
    }

    struct RivalLeft {
        std::pair<int, double> scene;
        float by;  ///< s of the scene
        bool win;
        int money;
        std::optional<float> shownAt;
    };

    void checkRivalLeft() {
        if (!rivalLeft_) return;
        RivalLeft& left = *rivalLeft_;
        const float now = game().clock.sinceSceneStart();
        // Leaving the race is a way on too.
        if (sceneNow() != left.scene) return rivalLeft_.reset();
        if (!player_.sees("CanvasFinishMG4")) {
            if (left.shownAt) return rivalLeft_.reset();  // the player went on from the result
            if (now > left.by)
                throw PlayFailure(
                    fmt::format("the rival left, and {:.0f} s later this game has no result", resultWithin));
            return;
        }
        if (!left.shownAt) left.shownAt = now;
        if (now - *left.shownAt < 1) return;  // the screen comes in, and the pay with it
        for (const char* stale : {"CanvasStartGarage", "CanvasWaitOpp", "CanvasStartSvetoforOnline"})
            if (player_.sees(stale)) throw PlayFailure(fmt::format("{} is left beside the result", stale));
        if (left.win) {
            const std::string title = player_.find("CanvasFinishMG4/Title").get<Label>()->shown();
            if (title != "YOU WON")
                throw PlayFailure(fmt::format("the rival left before its time, and the result is {}", title));
            const auto car = game().scene.findTagged<CarIdentity>("Player");
            const int pay = headToHeadReward(car ? car->carNumber : 1, true).money;
            if (const int money = balance(game().prefs, Currency::Money); money != left.money + pay)
                throw PlayFailure(fmt::format("the win paid {} instead of {}", money - left.money, pay));
        }
        ++run_.rivalResults;
        rivalLeft_.reset();
    }

    /// Presses each control of the screen, and then the keys that leave screens, until something changes.
    void findWayOut() {
        const std::string before = screen_;
        const auto changed = [&] { return signature() != before; };
        std::vector<std::string> tried;
        for (const Ref<Selectable>& control : ScreenMap(game().scene).usableControls()) {
            if (!control) continue;
            tried.push_back(control->node().path());
            const Vec2 pixel = ScreenMap(game().scene).entryOf(control->node())->frame.center();
            note("looking for a way out: tap " + tried.back());
            timed([&] {
                player_.press(pixel, 0);
                player_.wait(1);
            });
            if (changed()) return leftScreen();
        }
        for (const char* key : leavingKeys) {
            note(std::string("looking for a way out: key ") + key);
            timed([&] {
                player_.key(key);
                player_.wait(1);
            });
            if (changed()) return leftScreen();
        }
        throw PlayFailure(fmt::format("stuck on {} for {:.0f} s: no control ({}) nor key leads elsewhere",
                                      game().scene.name(), stuckSeconds, fmt::join(tried, ", ")));
    }

    void leftScreen() {
        screen_ = signature();
        shownSince_ = run_.seconds;
    }

    std::uint64_t digest() {
        std::uint64_t digest = mix(14695981039346656037ull, game().scene.name());
        for (const auto& [key, value] : game().prefs.all())
            digest = mix(digest,
                         key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
        for (const Ref<Node>& node : player_.findAll("tag:Player")) {
            const Vec3 at = node->position();
            digest = mix(digest, fmt::format("{:.4f} {:.4f} {:.4f}", at.x, at.y, at.z));
        }
        return mix(digest, fmt::format("{} {}", run_.actions, game().clock.frame));
    }

    Player& player_;
    Random random_;
    std::uint64_t seed_;
    std::vector<std::string> scenes_;
    std::deque<std::string> trail_;
    std::string screen_;
    float shownSince_ = 0;
    std::optional<Held> held_;
    std::shared_ptr<double> roomsClock_ = std::make_shared<double>(0);  ///< s of simulated time
    std::shared_ptr<LocalRooms> rooms_;
    std::unique_ptr<Rival> rival_;
    int games_ = 0;                             ///< restarts so far
    std::pair<int, double> rivalScene_{-1, 0};  ///< where the last rival came, or would have
    std::optional<RivalLeft> rivalLeft_;
    MonkeyRun run_;
};

}  // namespace

MonkeyRun playMonkey(Player& player, std::uint64_t seed, float seconds, std::vector<std::string> scenes) {
    return Monkey(player, seed, std::move(scenes)).play(seconds);
}

}  // namespace vesk
