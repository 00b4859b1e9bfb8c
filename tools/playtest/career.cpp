/*
 * Plays the career through the game's own screens, as a check that its levels can be won. For each
 * level it finds a way in from whichever screen is showing, shopping when that pays, then picks a
 * car, drives or shoots, and judges the result. Each step leaves the game on a screen that the
 * next one expects, so the order of calls matters. The save carries money, cars and open levels
 * from one level to the next.
 */
#include "playtest/career.h"

#include "engine/scene/course.h"
#include "engine/ui/controls.h"
#include "game/career/level/level_manager.h"
#include "game/common/balance.h"
#include "game/common/scene_change.h"
#include "game/minigames/turret/turret_game.h"
#include "playtest/shopper.h"

namespace vesk {
namespace {

// Counts the first try too.
constexpr int mostTries = 3;
constexpr float longestLevel = 300;  // seconds
// Best first: pickCar takes the first of these that the level lets it choose.
constexpr std::array carsByMerit{8, 7, 6, 4, 5, 3, 2, 1, 9};
// Seeing either of these after a drive is what counts as a win.
constexpr std::array winScreens{"CanvasFinish", "UIRootEndLevelRaceDRAG"};

// How one try went. A turret level fills in only the win and the time, so its car, stars and limit
// stay 0; a limit of 0 is left out of the printed line.
struct Attempt {
    int car = 0, stars = 0;
    bool won = false;
    float seconds = 0;
    int limit = 0;
    std::optional<float> rivalBehind;  ///< metres from the line when the race ended
};

class CareerPlayer {
public:
    explicit CareerPlayer(Player& player) : player_(player), shopper_(player) {}

    /// Leaves the save as winning each level before `first` once, with all its stars, would have left it.
    void winBefore(int first) {
        Preferences& prefs = game().prefs;
        for (int level = 1; level < first; ++level) {
            // Done even for a number that has no scene, so that a gap doesn't break the chain.
            // With `first` at 4, levels 2 to 4 end up open.
            prefs.setInt(pref::levelOpen(level + 1), 1);
            if (!game().hasScene(scenes::level(level))) continue;
            // The reward is read from the level's own data, and a currency that it doesn't name
            // pays nothing.
            const Data reward = game().resources.file("levels", scenes::level(level))["GameManager"];
            for (const auto& [currency, key] :
                 {std::pair{Currency::Money, "MoneyForLevel"}, {Currency::RP, "RPForLevel"}})
                if (reward[key]) pay(prefs, currency, reward[key].integer());
            prefs.setInt(scenes::level(level), 1);
            prefs.setInt(pref::levelStars(level), 3);
        }
        // Spends the rewards at once. It starts from the menu, where chooseNormal has left the
        // game.
        shop();
    }

    void chooseNormal() {
        awaitScene(scenes::menu);
        tapAndSettle("ButtonSettings");
        tapAndSettle("Difficulty/Toggle2");
        player_.key("escape");
    }

    /// Gives whether it was won, and leaves the result on screen.
    bool play(int level, bool report) {
        enter(level);
        Attempt attempt = drive();
        int tries = 1;
        // A win at the second try leaves `tries` at 2, and three losses leave it at 3, so it is
        // the number of tries made.
        for (; !attempt.won && tries < mostTries; ++tries) {
            player_.key("r");
            awaitScene(scenes::level(level));
            attempt = drive();
        }
        if (report || !attempt.won) print(level, attempt, tries);
        return attempt.won;
    }

private:
    Game& game() { return player_.game(); }

    void tapAndSettle(std::string_view button) {
        player_.tap(button);
        player_.wait(0.5f);
    }

    // The name alone isn't enough: the change of scene must be over too, or a tap could land
    // during it. The wait after it lets the new screen settle.
    void awaitScene(const std::string& name) {
        if (!player_.waitUntil([&] { return game().scene.name() == name && !changingScene(game()); }, 10))
            throw PlayFailure(fmt::format("expected to reach {}, but is in {}", name, game().scene.name()));
        player_.wait(1.2f);
    }

    void tapInto(std::string_view button, const std::string& scene) {
        player_.tap(button);
        awaitScene(scene);
    }

    // Reaches the level from wherever the last one ended: already in it, on a result screen, or at
    // the menu.
    void enter(int level) {
        // A won turret level moves on by itself, so the next level may be here already.
        if (game().scene.name() == scenes::level(level)) return awaitScene(scenes::level(level));
        if (game().scene.name() != scenes::menu) {
            const bool onward =
                player_.sees("ButtonNext") && player_.find("ButtonNext").get<Button>()->interactable;
            // Goes straight on only when the button works and there is nothing worth buying;
            // otherwise the way leads back through the level select to the menu and the garage.
            if (onward && !shopper_.worthAVisit()) return tapInto("ButtonNext", scenes::level(level));
            tapInto("ButtonBack", scenes::levels);
            tapInto("ButtonBack", scenes::menu);
            shop();
        }
        tapInto("ButtonPlay", scenes::levels);
        // The buttons are told apart by their node's name, which is the level's number.
        for (const Ref<Node>& button : player_.findAll("with:LevelEnter"))
            if (button->name() == std::to_string(level)) player_.press(player_.pixelOn(*button), 0);
        awaitScene(scenes::level(level));
    }

    void shop() {
        tapInto("ButtonGarage", scenes::garage);
        shopper_.buyWhatItCan();
        tapInto("ButtonBack", scenes::menu);
    }

    // Opens the choice of cars first and gives it time, since which buttons can be pressed is read
    // straight after.
    int pickCar() {
        player_.press(player_.pixelAt({0.5f, 0.02f}), 0);
        player_.wait(1.4f);
        for (const int car : carsByMerit)
            if (const std::string button = fmt::format("Cars/{}", car);
                player_.find(button).get<Button>()->interactable) {
                player_.tap(button);
                return car;
            }
        throw PlayFailure(fmt::format("{} allows none of the cars owned", game().scene.name()));
    }

    /// Closes whatever has come up over the level: an advertisement, or the request for a rating.
    void closePopups() {
        if (player_.canTap("ButtonClose")) tapAndSettle("ButtonClose");
    }

    /// The turret level: it is won when the last shell has destroyed a car and the next level has come.
    Attempt shoot() {
        // Kept from the start, because a change of scene is the sign of a win.
        const std::string level = game().scene.name();
        const Ref<TurretGame> turret = TurretGame::of(game().scene);
        const double start = game().clock.time;
        player_.aim(true);
        player_.waitUntil(
            [&] {
                // The turret is tested before it is used, as it may be gone along with its scene.
                // Of these endings only the change of scene is a win; a game over, or 300 seconds
                // gone by, is a loss.
                return game().scene.name() != level || !turret || !turret->enabled() ||
                       turret->GameOverCanvas->active();
            },
            longestLevel);
        player_.aim(false);
        return {.won = game().scene.name() != level,
                .seconds = static_cast<float>(game().clock.time - start)};
    }

    Attempt drive() {
        if (!GameManager::of(game().scene) && TurretGame::of(game().scene)) return shoot();
        Attempt attempt{.car = pickCar()};
        const Ref<GameManager> level = GameManager::of(game().scene);
        // A level that no longer exists counts as over, which also keeps `ended` from being read
        // through an empty reference.
        const auto over = [&] { return !level || level->ended; };
        player_.drive(true);
        // A rating request may come up as the intro lands; the player answers it whenever it does.
        const auto answering = [this](auto condition) {
            // Wraps a condition so that popups are closed each time it is checked, during the
            // intro and the drive alike.
            return [this, condition] {
                closePopups();
                return condition();
            };
        };
        // Also stops if the level ends before it can start. The clock is read only after this, so
        // the intro isn't part of the time.
        player_.waitUntil(answering([&] { return over() || level->canStartNow; }), longestLevel);
        const double start = game().clock.time;
        player_.waitUntil(answering(over), longestLevel);
        attempt.seconds = static_cast<float>(game().clock.time - start);
        player_.drive(false);
        if (!level) return attempt;

        // Only for a race on a course. With the finish at 1000 m and the rival nearest to 940 m
        // along the route, it is 60 m behind; a rival past the line gives a negative number.
        if (const Ref<Course> course = game().scene.find<Course>(); course && level->race)
            attempt.rivalBehind =
                course->finish - course->route->nearest(level->spawnedVehicleOpp->node().position());
        attempt.limit = level->seconds;
        attempt.stars = level->stars();
        player_.wait(2.5f);
        // Gives the result up to 15 seconds more to bring a button that can be tapped, closing
        // popups that may cover it.
        for (int second = 0; second < 15 && !player_.canTap("ButtonBack") && !player_.canTap("ButtonRestart");
             ++second) {
            player_.wait(1);
            closePopups();
        }
        player_.wait(0.5f);
        // Judged by the screen that the player sees rather than by the level's state.
        attempt.won =
            std::ranges::any_of(winScreens, [&](const char* screen) { return player_.sees(screen); });
        return attempt;
    }

    void print(int level, const Attempt& attempt, int tries) {
        fmt::print("level {}: car {}, {} at try {}, {:.0f} s{}{}, {} stars, ${}, {} RP\n", level, attempt.car,
                   attempt.won ? "won" : "lost", tries, attempt.seconds,
                   attempt.limit > 0 ? fmt::format(" of {}", attempt.limit) : "",
                   attempt.rivalBehind ? fmt::format(", rival {:.0f} m behind", *attempt.rivalBehind) : "",
                   attempt.stars, balance(game().prefs, Currency::Money),
                   balance(game().prefs, Currency::RP));
        // Shows each line at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }

    Player& player_;
    Shopper shopper_;
};

}  // namespace

// Gives whether every level from `first` to `last` was won. With `skip` the earlier levels are
// written into the save; without it they are played as well, but told of only when lost.
bool playCareer(Player& player, int first, int last, bool skip) {
    CareerPlayer career(player);
    career.chooseNormal();
    if (skip) career.winBefore(first);
    int won = 0;
    // Ends early at a number with no scene, which leaves the count short and the result false.
    for (int level = skip ? first : 1; level <= last && player.game().hasScene(scenes::level(level));
         ++level) {
        // A level lost at every try ends the career there.
        if (!career.play(level, level >= first)) break;
        won += level >= first;
    }
    fmt::print("career: {} of {} levels won\n", won, last - first + 1);
    // From level 5 to 8 it takes four wins.
    return won == last - first + 1;
}

}  // namespace vesk
