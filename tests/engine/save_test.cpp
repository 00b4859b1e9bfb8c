/*
 * Damages, starves or kills what writes a save in a scratch folder, then opens the save again to
 * see what survived. Work that must die or lose its disk space runs in a forked child, which the
 * parent judges by its exit code and by the file left behind. A save can be open once at a time,
 * so outside the test of that refusal one Preferences has to be closed before the next opens.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

#include "game/common/balance.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Save : public testing::Test {
protected:
    /// Runs `work` in a process of its own, which the test may kill or starve.
    static pid_t inChild(const std::function<int()>& work) {
        // _exit skips destructors and exit handlers, so the child does not run the test program's
        // cleanup, such as that of the scratch folder it shares with the parent.
        const pid_t child = fork();
        if (child == 0) _exit(work());
        return child;
    }

    static int exitCodeOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // -1 stands for a death by signal and cannot be mistaken for an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void storeMoney(int money) const {
        Preferences prefs(folder);
        prefs.setInt(pref::money, money);
        prefs.commit();
    }

    // Must stay declared before folder, which is initialised from it.
    ScratchFolder scratch;
    const fs::path folder = scratch.path();
};

TEST_F(Save, AKilledProcessLeavesEachFrameWhollyThereOrWhollyAbsent) {
    constexpr int keys = 20;
    Random random;
    int latest = 0;
    for (int round = 0; round < 200; ++round) {
        const int lifetime = random.range(200, 6000);
        const pid_t child = inChild([&] {
            Preferences prefs(folder);
            signal(SIGALRM, [](int) { raise(SIGKILL); });
            // The timer starts after the save is open, so the kill falls on the frames. SIGKILL
            // cannot be caught, which leaves the process no chance to flush or close.
            ualarm(lifetime, 0);
            // Carries on from the stored frame, which lets the parent demand that the number does
            // not go back between rounds.
            for (int frame = prefs.getInt("key0") + 1;; ++frame) {
                for (int key = 0; key < keys; ++key) prefs.setInt(fmt::format("key{}", key), frame);
                prefs.commit();
            }
            // Not reached; it gives the lambda the int result that inChild asks for.
            return 0;
        });
        ASSERT_EQ(exitCodeOf(child), -1);

        Preferences prefs(folder);
        ASSERT_EQ(prefs.takeProblem(), std::nullopt);
        ASSERT_GE(prefs.getInt("key0"), latest);
        latest = prefs.getInt("key0");
        // The keys of a frame are set before a single commit, so unequal numbers would mean that
        // part of a commit was stored.
        for (int key = 1; key < keys; ++key) ASSERT_EQ(prefs.getInt(fmt::format("key{}", key)), latest);
    }
    EXPECT_GT(latest, 0) << "no frame was ever stored, so nothing was tested";
}

TEST_F(Save, ADamagedOneIsKeptAsideAndThePlayerIsTold) {
    std::ofstream(folder / "save.db") << std::string(5000, 'x');
    Options options = TestGame::options();
    options.saveFolder = folder;
    TestGame test(options);
    test.game.loadSceneNow("loadscene");
    ASSERT_TRUE(test.runUntil([&] { return test.scene.name() == "menu"; }, 5));

    EXPECT_TRUE(test.scene.findNamed("CanvasSaveProblem(Clone)"));
    EXPECT_EQ(fs::file_size(folder / "save-damaged-1.db"), 5000u);
    EXPECT_EQ(test.game.prefs.getInt(pref::started), 1);
}

// Saves that hold no table the game can write to: an empty file, and tables of a foreign shape.
class ForeignSave : public Save, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignSave, IsKeptAsideAndThePlayerIsTold) {
    if (*GetParam() == '\0') {
        std::ofstream(folder / "save.db").flush();
    } else {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, GetParam(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    {
        Preferences prefs(folder);
        EXPECT_THAT(prefs.takeProblem(), testing::Optional(HasSubstr("damaged")));
        // No commit follows: the next opening finds 700 because closing stores what was set.
        prefs.setInt(pref::money, 700);
    }
    EXPECT_TRUE(fs::exists(folder / "save-damaged-1.db"));
    Preferences prefs(folder);
    EXPECT_EQ(prefs.takeProblem(), std::nullopt);
    EXPECT_EQ(prefs.getInt(pref::money), 700);
}

// Of the tables, scores has the wrong name. The others are called preferences but refuse a plain
// key and value: since is left without a value, 700 is not below 0, or the trigger aborts the
// insert.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ForeignSave,
    testing::Values(
        "", "CREATE TABLE scores (name, points)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, since NOT NULL)",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (value < 0)) WITHOUT ROWID",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"));

TEST_F(Save, OnAFullDiskTheGameGoesOnFromMemoryAndTheOldSaveStaysWhole) {
    storeMoney(500);
    const pid_t child = inChild([&] {
        const rlimit noRoom{0, 0};
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child. The alarm ends the child if no problem is ever reported, and exitCodeOf then
        // gives -1.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        alarm(20);
        Preferences prefs(folder);
        do {
            prefs.setInt(pref::money, 900);
            prefs.commit();
        } while (!prefs.takeProblem());
        return prefs.getInt(pref::money) == 900 ? 0 : 1;
    });
    EXPECT_EQ(exitCodeOf(child), 0);
    EXPECT_EQ(Preferences(folder).getInt(pref::money), 500);
}

TEST_F(Save, ASecondCopyOfTheGameIsRefused) {
    // Both openings come from one process, so the refusal must work within a process too.
    const Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

/// A "started" of the wrong type, and how the warning shows it.
struct Mistyped {
    Preference value;
    const char* shown;
};

class MistypedStart : public Save, public testing::WithParamInterface<Mistyped> {};

// Only the boot writes "started", and only after the defaults; of another type it still says they were
// written.
TEST_P(MistypedStart, KeepsTheBalancesAndIsMendedWithAWarning) {
    {
        Preferences prefs(folder);
        prefs.set(pref::started, GetParam().value);
        prefs.setInt(pref::money, 500);
        prefs.setInt(pref::rp, 40);
    }
    Options options = TestGame::options();
    options.saveFolder = folder;
    TestGame test(options);
    test.game.loadSceneNow("loadscene");
    ASSERT_TRUE(test.runUntil([&] { return test.scene.name() == "menu"; }, 5));

    EXPECT_EQ(test.game.prefs.getInt(pref::money), 500);
    EXPECT_EQ(test.game.prefs.getInt(pref::rp), 40);
    EXPECT_EQ(test.game.prefs.getInt(pref::started), 1);
    // Quotes and the decimal point tell the text "1" and 1.0 from the whole number 1. The comma
    // after the value keeps a longer one from matching.
    EXPECT_THAT(test.game.log.recent(),
                testing::Contains(testing::Field(
                    &Log::Line::text, HasSubstr(fmt::format("started as {}, ", GetParam().shown)))));
}

INSTANTIATE_TEST_SUITE_P(Types, MistypedStart,
                         testing::Values(Mistyped{"1", R"("1")"}, Mistyped{1.f, "1.0"},
                                         Mistyped{"x", R"("x")"}, Mistyped{2.5e-7f, "2.5e-07"}));

TEST_F(Save, BalancesNeitherWrapNorFallBelowZero) {
    // Adding 100 would pass INT_MAX by 95, so the sum stops there; RP has nothing stored and stays
    // at 0.
    storeMoney(INT_MAX - 5);
    Preferences prefs(folder);
    pay(prefs, Currency::Money, 100);
    pay(prefs, Currency::RP, -100);
    EXPECT_EQ(balance(prefs, Currency::Money), INT_MAX);
    EXPECT_EQ(balance(prefs, Currency::RP), 0);
}

}  // namespace
}  // namespace vesk
