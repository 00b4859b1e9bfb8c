#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/random.h"
#include "game/career/garage/garage.h"
#include "game/career/garage/upgrades.h"
#include "game/career/level/level_manager.h"
#include "game/career/widgets/screen_swipe.h"
#include "game/common/balance.h"
#include "game/common/scene_change.h"
#include "playtest/player.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

constexpr int startMoney = 3'000'000, startRP = 10'000, paidFinishes = 4;
constexpr std::array parts{CarPart::Engine, CarPart::Suspension, CarPart::Tyres};
constexpr auto paidLevel = "level1";
constexpr int framesOfShopping = 200;  // a finish and four offers in the garage, at 60 a second

/// What the garage asks and what the first level pays, so that a save can be checked against its history.
struct Ledger {
    std::array<Price, carCount> cars;
    std::array<std::array<Price, upgradeSteps>, carCount> steps;
    int pay = 0, payRP = 0;

    static Ledger read() {
        TestGame test(defaultOptions());
        Ledger ledger;
        test.game.loadSceneNow(scenes::garage);
        const auto& prices = *test.scene.find<SwipeGarage>();
        for (int car = 1; car <= carCount; ++car) {
            ledger.cars[car - 1] = prices.carPrice(car);
            for (int step = 1; step <= upgradeSteps; ++step)
                ledger.steps[car - 1][step - 1] = prices.upgradePrice(car, step);
        }
        test.game.loadSceneNow(paidLevel);
        ledger.pay = GameManager::of(test.scene)->MoneyForLevel;
        ledger.payRP = GameManager::of(test.scene)->RPForLevel;
        return ledger;
    }

    /// What the money should be, from what the save says was bought and paid.
    int moneyOf(const Preferences& prefs) const {
        long long money = startMoney;
        for (int car = 1; car <= carCount; ++car) {
            if (car > 3 && prefs.getInt(pref::carOwned(car)) == 1) money -= cars[car - 1].money;
            for (const CarPart part : parts)
                for (int step = 1; step <= boughtSteps(prefs, part, car); ++step)
                    money -= steps[car - 1][step - 1].money;
        }
        for (int finish = 1; finish <= std::min(prefs.getInt(paidLevel), paidFinishes); ++finish)
            money += pay >> (finish - 1);
        return static_cast<int>(money);
    }
};

/// Writes a byte down a pipe at the end of each frame, so that a game can be killed so many frames into its
/// play, however fast the build runs.
class FrameTicks final : public System {
public:
    explicit FrameTicks(int pipe) : pipe_(pipe) {}

private:
    void endFrame() override {
        if (::write(pipe_, "!", 1) != 1) throw std::runtime_error("the frames' pipe is closed");
    }

    int pipe_;
};

/// Finishes the first level and shops, over and over, on the save in `folder`, ticking each frame from the
/// menu on down `ticks`, until it is killed.
int shopAndFinish(const fs::path& folder, std::uint64_t seed, int ticks) {
    try {
        Options options = defaultOptions();
        options.saveFolder = folder;
        options.cacheFolder = folder / "cache";
        Player player(options);
        Random random(seed);
        player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10);
        player.game().provide(std::make_shared<FrameTicks>(ticks));
        for (;;) {
            player.load(paidLevel);
            player.game().scene.instantiate("CanvasFinish");
            player.wait(random.range(0.f, 0.5f));
            player.load(scenes::garage);
            auto& garage = *player.game().scene.find<SwipeGarage>();
            auto& pages = *garage.node().get<ScreenSwipe>();
            for (int offer = 0; offer < 4; ++offer) {
                const int car = random.range(1, carCount + 1);
                pages.GoToScreen(car - 1);
                player.wait(random.range(0.f, 0.3f));
                const CarPart part = random.pick(parts);
                if (player.game().prefs.getInt(pref::carOwned(car)) != 1)
                    garage.CheckCarBuyed();
                else if (const int steps = boughtSteps(player.game().prefs, part, car); steps < upgradeSteps)
                    garage.CheckCarUpgrade(part, steps + 1);
                player.wait(0.35f);
                if (player.canTap("ButtonConfirm"))
                    player.tap("ButtonConfirm");
                else if (player.canTap("ButtonClose"))
                    player.tap("ButtonClose");
                player.wait(random.range(0.f, 0.5f));
            }
        }
    } catch (const std::exception& failure) {
        fmt::print("the killed game failed: {}\n", failure.what());
        return 1;
    }
}

int exitOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
}

/// A new player's save, with money enough for the whole garage.
void beginSave(const fs::path& folder) {
    {
        Options options = defaultOptions();
        options.saveFolder = folder;
        Player player(options);
        ASSERT_TRUE(player.waitUntil([&] { return player.game().scene.name() == scenes::menu; }, 10));
        player.quit();
    }
    Preferences prefs(folder);
    prefs.setInt(pref::money, startMoney);
    prefs.setInt(pref::rp, startRP);
}

/// Waits for that many frames of the game's, and a share of one more, by the time they took.
bool waitForFrames(int ticks, int frames, float share) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
        if (char tick = 0; ::read(ticks, &tick, 1) != 1) return false;
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * share / std::max(frames, 1));
    return true;
}

int killCount() {
    const char* count = std::getenv("VESK_KILLS");
    return count ? std::atoi(count) : 12;
}

// Each round's game is killed at a random moment, up to three rounds of shopping into its play. On every
// fourth the disk fills up as well, a little way past what the save holds then.
TEST(SaveUnderKills, NoKillLeavesHalfAPurchaseOrAPayOut) {
    const Ledger ledger = Ledger::read();
    const ScratchFolder scratch;
    const fs::path folder = scratch.path() / "save";
    beginSave(folder);
    Random random(7);
    int bought = 0, paid = 0, changed = 0;
    PreferenceValues last;
    for (int round = 0; round < killCount(); ++round) {
        const bool fullDisk = round % 4 == 3;
        const rlimit room{fs::file_size(folder / "save.db") + random.range(0, 6000), RLIM_INFINITY};
        std::array<int, 2> ticks{};
        ASSERT_EQ(pipe(ticks.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            if (fullDisk) {
                signal(SIGXFSZ, SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &room);
            }
            _exit(shopAndFinish(folder, round, ticks[1]));
        }
        close(ticks[1]);
        const bool played =
            waitForFrames(ticks[0], random.range(0, 3 * framesOfShopping), random.range(0.f, 1.f));
        kill(child, SIGKILL);
        close(ticks[0]);
        ASSERT_TRUE(played) << "round " << round << ": the game stopped before it was killed";
        ASSERT_EQ(exitOf(child), -SIGKILL) << "round " << round;

        const Preferences prefs(folder);
        ASSERT_EQ(prefs.getInt(pref::started), 1) << "round " << round;
        ASSERT_EQ(balance(prefs, Currency::Money), ledger.moneyOf(prefs)) << "round " << round;
        ASSERT_EQ(balance(prefs, Currency::RP), startRP + (prefs.getInt(paidLevel) > 0 ? ledger.payRP : 0));
        for (int car = 1; car <= carCount; ++car)
            for (const CarPart part : parts) {
                const int steps = boughtSteps(prefs, part, car);
                ASSERT_TRUE(steps == 0 || prefs.getInt(pref::carOwned(car)) == 1) << "car " << car;
                bought += steps;
            }
        paid += prefs.getInt(paidLevel);
        changed += std::exchange(last, prefs.all()) != prefs.all();
    }
    fmt::print("{} kills, {} of them on a full disk; the save had moved on at {}\n", killCount(),
               killCount() / 4, changed);
    EXPECT_GT(bought, 0) << "no kill came after a purchase, so nothing was tested";
    EXPECT_GT(paid, 0) << "no kill came after a pay-out, so nothing was tested";
}

}  // namespace
}  // namespace vesk
