#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class Pictures : public GameTest {};

/// A picture is drawn over the part of its square that shows, which for the dial's red line is a short arc in
/// a large square. Every texel that shows is still drawn.
TEST_F(Pictures, AreDrawnOnlyWhereTheyShow) {
    spawn(
        "{use: widgets/screen, edit: {SafeArea: {children: [{name: Line, Rect: {anchor: Center, size: 208}, "
        "Image: {sprite: driving/redLine}}]}}}");
    game.frame(1 / 60.f, true);

    Box2 drawn{Vec2(1), Vec2(0)};
    const Texture* texture = nullptr;
    for (const Overlay::Batch& batch : game.shared<Overlay>().batches) {
        if (!batch.texture) continue;
        texture = batch.texture.get();
        for (const OverlayVertex& corner : batch.triangles)
            drawn = {min(drawn.min, corner.uv), max(drawn.max, corner.uv)};
    }
    ASSERT_NE(texture, nullptr);
    EXPECT_LT(drawn.size().x * drawn.size().y, 0.15f);
    for (int y = 0; y < texture->size().y; ++y) {
        for (int x = 0; x < texture->size().x; ++x) {
            if (texture->at(x, y).a == 0) continue;
            const Vec2 texel = (Vec2(x, y) + 0.5f) / Vec2(texture->size());
            ASSERT_TRUE(all(greaterThanEqual(texel, drawn.min)) && all(lessThanEqual(texel, drawn.max)))
                << "the texel at " << x << ", " << y << " is cut off";
        }
    }
}

}  // namespace
}  // namespace vesk
