#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace vesk {

class Portrait;

/// The window and all drawing: `game.shared<Display>()`. In simulated time the window is an unseen one.
class Display final : public System {
public:
    explicit Display(Game& game);
    ~Display() override;

    /// Opens the window, which otherwise waits for the first drawn frame. Throws if there is no display.
    void open();
    void toggleFullScreen();
    void setVsync(bool on);  ///< on at the start
    bool unseen() const;     ///< minimised, hidden or of no size, so that drawing would be wasted

    DrawStatistics statistics() const;
    Texture picture();  ///< the last drawn frame
    Texture take(const Portrait& portrait);
    void capture(const std::filesystem::path& png);

private:
    struct Window;

    void beginFrame() override;
    void draw() override { due_ = true; }
    void endFrame() override;
    void showDrawnFrame();
    void followDevice();  ///< applies the device's vertical sync and screen sleep when they change

    Game& game_;
    std::unique_ptr<Window> window_;
    bool due_ = false;
    bool drawn_ = false;  ///< a frame that has not been shown yet
    bool vsync_ = true, screenSleeps_ = true;
};

}  // namespace vesk
