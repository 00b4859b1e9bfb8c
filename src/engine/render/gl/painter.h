#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace vesk {
class Portrait;
}

namespace vesk::gl {

/// Draws a game's frames in the current GL context: each camera's picture, then the interface.
class Painter {
public:
    explicit Painter(Game& game);

    /// Draws into a window of `window` pixels; `keep` holds the picture for `readFrame`.
    void paint(glm::ivec2 window, bool keep = false);
    /// Draws the sun's picture for the first camera of the frame that `paint` draws next, which then leaves
    /// it out. The driver may still be drawing the frame before: this waits for nothing.
    void paintAhead(glm::ivec2 window);
    Texture readFrame() const;
    Texture take(const Portrait& portrait);
    DrawStatistics statistics() const { return statistics_; }

private:
    bool prepareFrame(glm::ivec2 window, bool keep);  ///< whether the frame is drawn into `frame_`
    /// Those that show something, into textures first, but each of `paintsFor` just before its viewer.
    std::vector<Camera*> camerasInOrder() const;
    void paintCamera(const Camera& camera, const std::function<void()>& bindTarget, glm::ivec2 targetSize);
    void paintShadows(const View& view, LayerMask layers);
    void paintSky();
    void paintOverlay();
    void share(const ViewBlock& block);
    void count(std::size_t triangles);
    void handOver(bool now = false);
    GlObjects countObjects() const;

    // In painter_items.cpp.
    unsigned lightingOf(const DrawItem& item, const View& view) const;
    void paintItem(const DrawItem& item, unsigned lighting, bool mirrored);
    void paintLit(const DrawItem& item, const View& view);
    void applyMaterial(Program& program, const DrawItem& item);
    void warmUp(const View& view, LayerMask layers);
    void drawTriangles(const DrawItem& item);
    void drawIndexed(std::span<const PlacedCopy> copies, GLsizei indices, const void* start);

    Game& game_;
    std::vector<Quality> levels_;
    Quality quality_;
    Programs programs_;
    Uploads uploads_;
    std::optional<Target> frame_;
    std::optional<ShadowMap> shadowMap_;
    Texture noise_;
    Buffer viewBlock_, copies_, overlayVertices_;
    VertexArray overlayLayout_, noLayout_;
    VertexArray stillLayout_;  ///< one triangle with its three corners in one place
    Buffer stillVertex_, stillCorners_;
    double warmedFor_ = -1;  ///< the start of the scene whose shaders are ready
    DrawStatistics statistics_;
    int handedOver_ = 0;                    ///< the frame's triangles that the rasterizer already has
    bool firstPart_ = false;                ///< of a camera's picture, not handed over yet
    std::optional<bool> keptAhead_;         ///< set by `paintAhead`: whether the frame goes into `frame_`
    const Camera* shadowsAhead_ = nullptr;  ///< whose shadows `paintAhead` has drawn
};

}  // namespace vesk::gl
