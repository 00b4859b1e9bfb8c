#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/render/window/display.h"
#include "game/common/scene_change.h"
#include "playtest/player.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// What a game holds between two scenes.
struct Holdings {
    std::size_t heapBytes = 0;
    GlObjects gl;
    SoundObjects sound;
};

/// The screens of the career, a level, three mini-games, the racing kit and the generated world.
const std::vector<std::string> tour = {
    scenes::menu,        scenes::garage,      scenes::shop,        scenes::levels, scenes::level(1),
    scenes::miniGame(1), scenes::miniGame(3), scenes::miniGame(5), "kitCircuit",   "worldDrive"};

/// Goes to the scene behind the loading canvas, as a tap would, and stays a second, drawing the last frame.
void visit(Player& player, const std::string& scene) {
    Game& game = player.game();
    // The same random picks each time: a variant seen for the first time keeps its meshes with its data, as
    // every asset is kept, and is no leak.
    game.random = Random(1);
    ASSERT_TRUE(changeScene(game, scene));
    ASSERT_TRUE(player.waitUntil([&] { return game.scene.name() == scene && !changingScene(game); }, 30))
        << "no " << scene;
    player.wait(1);
    player.step(true);
    game.shared<Mixer>().takeRecording();  // which would otherwise grow for as long as the test runs
}

Holdings holdings(Player& player) {
    // One more drawn frame, so that what the last scene let go of is gone from the card and the speakers.
    player.step(true);
    const struct mallinfo2 heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, player.game().shared<Display>().statistics().objects,
            player.game().shared<Mixer>().objects()};
}

int changes() {
    const char* wanted = std::getenv("VESK_SCENE_CHANGES");
    return std::max(wanted ? std::atoi(wanted) : 100, 100);
}

// Memory, GL objects and sound stand after many changes of scene where they stood after the first 50.
// VESK_SCENE_CHANGES=500 makes more changes.
TEST(SceneChanges, LeaveNothingBehind) {
    Options options = TestGame::options();
    options.scene = scenes::menu;
    Player player(options);
    player.game().shared<Mixer>().record();

    // The driver's and the loader's threads share the heap, and what they hold at a moment varies by a few
    // MB, so each figure is the least over the last round of the tour.
    const auto tourTo = [&](int from, int to) {
        Holdings least{.heapBytes = SIZE_MAX};
        for (int change = from; change < to && !testing::Test::HasFatalFailure(); ++change) {
            visit(player, tour[change % tour.size()]);
            if (to - change > static_cast<int>(tour.size())) continue;
            const Holdings now = holdings(player);
            least = {std::min(least.heapBytes, now.heapBytes), now.gl, now.sound};
        }
        return least;
    };
    const Holdings early = tourTo(0, 50);
    const Holdings late = tourTo(50, changes());

    const auto show = [](const char* when, const Holdings& held) {
        const GlObjects& gl = held.gl;
        std::cout << fmt::format(
            "{}: heap {:.1f} MB; textures {}, buffers {}, layouts {}, framebuffers {}, renderbuffers {}, "
            "programs {}; sound sources {}, voices {}, clips {}\n",
            when, held.heapBytes / 1e6, gl.textures, gl.buffers, gl.vertexArrays, gl.framebuffers,
            gl.renderbuffers, gl.programs, held.sound.sources, held.sound.voices, held.sound.clips);
    };
    show("after 50 changes", early);
    show(fmt::format("after {} changes", changes()).c_str(), late);
    EXPECT_EQ(late.gl, early.gl);
    EXPECT_EQ(late.sound, early.sound);
    // Room for the allocator's own lists, which grow and shrink with the order of frees.
    EXPECT_LT(late.heapBytes, early.heapBytes + (4 << 20));
}

}  // namespace
}  // namespace vesk
