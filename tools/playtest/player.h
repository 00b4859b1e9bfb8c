#pragma once

#include "app/assembly.h"
#include "engine/platform/device.h"
#include "playtest/driver.h"
#include "playtest/gunner.h"

namespace vesk {

/// Something a script expected did not hold.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays a game in simulated time, at 60 frames a second, with a player's eyes and hands.
class Player {
public:
    static constexpr float frameSeconds = 1 / 60.f;

    explicit Player(Options options);
    Game& game() { return *game_; }
    const Options& options() const { return options_; }
    void restart();
    void quit();  ///< fails if closing down logs an error

    void step(bool draw = false);  ///< fails on any logged error
    void wait(float seconds);
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    void load(const std::string& scene);
    void shot(const std::filesystem::path& file);

    /// Active nodes by name ("(Clone)" may be left off), path `A/B`, `tag:Player` or `with:Timer`.
    std::vector<Ref<Node>> findAll(std::string_view query);
    Node& find(std::string_view query);
    bool sees(std::string_view query) { return !findAll(query).empty(); }
    bool canTap(std::string_view query);  ///< the first match is a control that nothing hides or covers
    std::vector<std::string> visibleTexts();

    Vec2 pixelAt(Vec2 share);
    Vec2 pixelOn(Node& node);  ///< fails if it is hidden or covered
    void tap(std::string_view query) { press(pixelOn(find(query)), 0); }
    void press(Vec2 pixel, float seconds) { drag(pixel, pixel, seconds); }
    void drag(Vec2 from, Vec2 to, float seconds);
    /// A key's name, or a gamepad button's after "pad", in any case: "space", "padA".
    void setKey(std::string_view name, bool down);
    void key(std::string_view name, float seconds = 0);
    /// Pushes a gamepad's stick or trigger ("leftx", "righttrigger") to a value from -1 to 1; with seconds,
    /// for that long and then back to rest.
    void stick(std::string_view name, float value, std::optional<float> seconds);

    void drive(bool on);  ///< leaves the arrow keys to the test driver
    void aim(bool on);    ///< leaves the pointer to the test gunner, on a turret
    void show(bool on);   ///< draws every frame, as the game's window does
    /// Moves the device's calendar on, as if that long had passed with the game shut.
    void windClock(float seconds);
    /// Runs after each frame of this game, to keep something beside it in step: another player's game.
    void alongside(std::function<void()> each) { alongside_ = std::move(each); }

private:
    void begin();
    void failOnErrors();

    Options options_;
    std::unique_ptr<Game> game_;
    std::optional<TestDriver> driver_;
    std::optional<TestGunner> gunner_;
    bool shown_ = false;
    std::function<void()> alongside_;
    WallClock::time_point now_ = WallClock::from_time_t(1'780'000'000);  // simulated, so runs repeat
};

}  // namespace vesk
