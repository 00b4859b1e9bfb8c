/*
 * Fits interface and background to the screen, and runs small display helpers. The safe area is
 * applied at creation and again on each update, so it follows a change of screen. The folding card
 * keeps one tween, which drives scale, chevron and layout together.
 */
#include "game/career/menus/screen_helpers.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/screen.h"
#include "engine/scene/game.h"
#include "game/common/animation_settings.h"

namespace vesk {

void CanvasHelper::onCreate() {
    if (const Ref<Node> area = node().find("SafeArea")) safeAreaTransform = area->get<Rect>();
    ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    // At least 1 each way, so the division below cannot be by zero.
    const Vec2 screen = glm::max(Vec2(game().shared<Screen>().size), 1.f);
    const Box2 safe = game().shared<Device>().safeArea(screen);
    // Anchors are fractions: 50 to 950 on a width of 1000 gives 0.05 to 0.95.
    safeAreaTransform->anchor = {safe.min / screen, safe.max / screen};
}

void fonScale::onStart() {
    const Ref<SpriteRenderer> picture = node().get<SpriteRenderer>();
    const Ref<Camera> camera = Camera::main(game());
    if (!picture || !camera) return;
    // The orthographic size is half the view's height, so a size of 5 gives 20, twice the view.
    const float height = 4 * camera->orthographicSize;
    const Vec2 span(height * game().shared<Screen>().aspect(), height);
    node().setLocalScale({span / picture->size, 0});
}

void ExpandAnim::StartOpen() {
    if (!RT || expandAnimationDuration < 0) return;
    // A press during the movement turns it round from the current scale, without a jump.
    if (movement_) movement_->stop();
    opened = !opened;
    const float from = RT->localScale().y;
    movement_ =
        tween(*this, {.seconds = expandAnimationDuration, .ease = Ease::Linear}, [this, from](float share) {
            RT->setLocalScale({1, glm::mix(from, opened ? 1.f : 0.f, share), 1});
            Chevron->setLocalScale({1, (2 * share - 1) * (opened ? 1 : -1), 1});
            approach(opened ? open : closed, share);
        });
}

void ExpandAnim::approach(const Layout& layout, float share) {
    // Mixes from the current value, not from the starting one, and lands exactly on the layout at
    // share 1.
    Content->size.y = glm::mix(Content->size.y, layout.contentHeight, share);
    Content->at.y = glm::mix(Content->at.y, layout.contentY, share);
    Vignett->size.y = glm::mix(Vignett->size.y, layout.vignetteHeight, share);
}

void SpriteAtlasScript::onStart() {
    node().get<Image>()->sprite = resources().get<Sprite>(atlass + "/" + namee);
}

void detectLang::onUpdate() { text->setText(game().shared<Device>().language()); }

void UXSAidleTime::onCreate() { ensureAnimationSettings(scene()).IdleTime = IdleTime; }

}  // namespace vesk
