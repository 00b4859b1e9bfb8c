#pragma once

#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace vesk {

class Portrait;

/// What the last drawn frame took, shadows and interface included.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int assetsHeld = 0;  ///< meshes and textures on the graphics card
};

/// The window and all drawing: `game.shared<Display>()`. In simulated time the window is an unseen one.
class Display final : public System {
public:
    explicit Display(Game& game);
    ~Display() override;

    /// Opens the window, which otherwise waits for the first drawn frame. Throws if there is no display.
    void open();
    void toggleFullScreen();
    void setVsync(bool on);  ///< on at the start
    bool minimised() const;

    DrawStatistics statistics() const;
    Texture picture();  ///< the last drawn frame
    Texture take(const Portrait& portrait);
    void capture(const std::filesystem::path& png);

private:
    struct Window;

    void beginFrame() override;
    void draw() override { due_ = true; }
    void endFrame() override;

    Game& game_;
    std::unique_ptr<Window> window_;
    bool due_ = false;
};

}  // namespace vesk
