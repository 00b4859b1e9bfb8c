#include <sys/resource.h>

#include <fstream>

#include "game/common/scene_change.h"
#include "playtest/scratch_folder.h"
#include "support/game_test.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

/// A file of data/ cut short or changed, and the scene that reads it.
struct Damage {
    const char* file;
    int keptLines;     ///< of the file; all when negative
    const char* swap;  ///< put in for the file's first colon, when given
    const char* scene;
};

const Damage damages[] = {
    {"scenes/garage.yaml", 40, nullptr, "garage"},
    {"scenes/kitMenu.yaml", 44, nullptr, "kitMenu"},
    {"scenes/shop.yaml", -1, " [", "shop"},
    {"levels/level1.yaml", 3, nullptr, "level1"},
    {"levels/level2.yaml", -1, ": {{", "level2"},
    {"settings/KVT_Vehicles.yaml", 1, nullptr, "garage"},
    {"text/English/garage.yaml", -1, ": [", "garage"},
    {"templates/garage/prices.yaml", 5, nullptr, "garage"},
};

std::string damaged(const Damage& damage) {
    std::ifstream file(fs::path("data") / damage.file);
    std::string kept;
    int lines = 0;
    for (std::string line; (damage.keptLines < 0 || lines++ < damage.keptLines) && std::getline(file, line);)
        kept += line + "\n";
    if (const auto colon = kept.find(':'); damage.swap && colon != kept.npos)
        kept.replace(colon, 1, damage.swap);
    return kept;
}

/// A game with `text` in place of a file of data/, in the menu.
class Overlaid {
public:
    Overlaid(const char* file, const std::string& text) : test_(optionsWith(overlay_, file, text)) {
        game.loadSceneNow(scenes::start);
    }

    bool inMenu(float seconds) {
        return test_.runUntil([&] { return game.scene.name() == scenes::menu && !changingScene(game); },
                              seconds);
    }
    void run(float seconds) { test_.run(seconds); }

private:
    static Options optionsWith(const ScratchFolder& overlay, const char* file, const std::string& text) {
        fs::create_directories((overlay.path() / file).parent_path());
        std::ofstream(overlay.path() / file) << text;
        Options options = defaultOptions();
        options.dataFolders.push_back(overlay.path());
        return options;
    }

    const ScratchFolder overlay_;
    TestGame test_;

public:
    Game& game = test_.game;
};

class DamagedData : public testing::TestWithParam<Damage> {};

// The game tells what is wrong, and goes on in the scene or in the menu.
TEST_P(DamagedData, IsReportedAndPlayedOn) {
    const Damage& damage = GetParam();
    Overlaid test(damage.file, damaged(damage));
    Game& game = test.game;
    ASSERT_TRUE(test.inMenu(10));
    changeScene(game, damage.scene);
    test.run(8);
    const std::vector<std::string> errors = game.log.takeErrors();
    EXPECT_FALSE(errors.empty()) << "nothing was said of the damage";
    EXPECT_THAT(game.scene.name(), testing::AnyOf(damage.scene, scenes::menu));

    changeScene(game, scenes::menu);
    EXPECT_TRUE(test.inMenu(10));
    game.log.takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedData, testing::ValuesIn(damages));

/// A whole file that a stranger wrote, the scene that reads it, and the line that the error must name.
struct Hostile {
    const char* file;
    const char* text;
    const char* scene;
    int line;
};

// Aliases of aliases, ten times over at each step: a billion values from a few lines.
constexpr auto aliases = R"(a: &a [x, x, x, x, x, x, x, x, x, x]
b: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]
c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]
d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]
e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]
f: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]
g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f, *f]
h: &h [*g, *g, *g, *g, *g, *g, *g, *g, *g, *g]
i: &i [*h, *h, *h, *h, *h, *h, *h, *h, *h, *h]
)";

constexpr auto repeats = R"(children:
  - each: {a: 1..1000}
    children:
      - each: {b: 1..1000}
        children:
          - {each: {c: 1..1000}, name: Copy}
)";

// A box placed a thousand times a thousand times a thousand times.
constexpr auto copies = R"(shapes:
  - repeat: {count: 1000}
    shapes:
      - repeat: {count: 1000}
        shapes: [{repeat: {count: 1000}, box: [1, 1, 1]}]
)";

// Each copy is small, but the template that it uses is not.
constexpr auto rooms = R"(children:
  - {name: Camera, Camera: {}}
  - {each: {a: 1..30000}, use: garage/room}
)";

const Hostile hostiles[] = {
    {"levels/level1.yaml", "", "level1", 1},
    {"scenes/garage.yaml", "children: []\n", "garage", 1},
    {"levels/level1.yaml", "children: [{name: x}]\n", "level1", 1},
    {"scenes/shop.yaml", aliases, "shop", 1},
    {"scenes/levels.yaml", repeats, "levels", 2},
    {"scenes/garage.yaml", rooms, "garage", 3},
    {"models/garage/walls.yaml", copies, "garage", 4},
    {"models/garage/walls.yaml", "{cylinder: [1, 1], sides: 100000000}\n", "garage", 1},
};

/// Bounds the address space to what the process maps now and `room` more, so that a file which grows without
/// end fails in the test instead of taking the machine's memory.
class MemoryLimit {
public:
    explicit MemoryLimit(rlim_t room) {
        getrlimit(RLIMIT_AS, &before_);
        rlimit bounded = before_;
        bounded.rlim_cur = std::min(before_.rlim_cur, mappedNow() + room);
        setrlimit(RLIMIT_AS, &bounded);
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &before_); }

private:
    static rlim_t mappedNow() {
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    }

    rlimit before_{};
};

class HostileData : public testing::TestWithParam<Hostile> {};

// Such a file cannot be played, and the error says where it went wrong.
TEST_P(HostileData, IsNamedAndLeadsBackToTheMenu) {
    const Hostile& hostile = GetParam();
    const MemoryLimit limit(rlim_t{4} << 30);
    Overlaid test(hostile.file, hostile.text);
    Game& game = test.game;
    ASSERT_TRUE(test.inMenu(10));
    changeScene(game, hostile.scene);
    test.run(1);
    EXPECT_TRUE(test.inMenu(10));
    EXPECT_THAT(game.log.takeErrors(),
                testing::Contains(testing::HasSubstr(fmt::format("{}:{}:", hostile.file, hostile.line))));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileData, testing::ValuesIn(hostiles));

}  // namespace
}  // namespace vesk
