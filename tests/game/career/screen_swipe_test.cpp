/*
 * Changes the device's orientation once while the swiper is hidden and once while it is shown, and
 * reads the log to tell which of the two it noticed.
 */
#include "game/career/widgets/screen_swipe.h"

#include "engine/platform/device.h"
#include "support/game_test.h"

namespace vesk {
namespace {

bool logged(const Game& game, std::string_view part) {
    return std::ranges::any_of(
        game.log.recent(), [&](const Log::Line& line) { return line.text.find(part) != std::string::npos; });
}

TEST_F(GameTest, ASwiperTakesTheOrientationAfreshEachTimeItIsShown) {
    game.loadSceneNow("levels");
    run(0.2f);
    Node& pages = *scene.findNamed("Pages");
    pages.get<ScreenSwipe>()->pollForScreenOrientationChange = true;
    auto& orientation = game.shared<Device>().orientation;

    pages.setActive(false);
    orientation = Device::Orientation::Portrait;
    pages.setActive(true);
    run(0.1f);
    // A swiper that still compared with the orientation from before it was hidden would log a
    // change here.
    EXPECT_FALSE(logged(game, "Orientation change"));

    orientation = Device::Orientation::Landscape;
    run(0.1f);
    EXPECT_TRUE(logged(game, "Orientation change: Landscape"));
}

}  // namespace
}  // namespace vesk
