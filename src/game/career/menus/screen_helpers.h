#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace vesk {

/// Keeps the child "SafeArea" clear of notches and bars.
class CanvasHelper final : public Component {
public:
    Ref<Rect> safeAreaTransform;

    void ApplySafeArea();

    COMPONENT(CanvasHelper, OPERATIONS(ApplySafeArea))

private:
    void onCreate() override;
    void onUpdate() override { ApplySafeArea(); }
};

/// Stretches its sprite over twice the view of an orthographic camera. It waits for its start, when every
/// camera of the scene is live.
class fonScale final : public Component {
public:
    COMPONENT(fonScale)

private:
    void onStart() override;
};

/// Unfolds a card's description, and folds it away again.
class ExpandAnim final : public Component {
public:
    struct Layout {
        float contentHeight = 0, contentY = 0, vignetteHeight = 0;
        RECORD(Layout, FIELDS(contentHeight, contentY, vignetteHeight))
    };

    Ref<Node> RT;  ///< the description
    bool opened = false;
    Ref<Rect> Content, Vignett;
    Ref<Node> Chevron;
    float expandAnimationDuration = 0.2f;
    Layout open{575, 160, 246}, closed{306, 0, 68};

    void StartOpen();

    COMPONENT(ExpandAnim,
              FIELDS(RT, opened, Content, Vignett, Chevron, expandAnimationDuration, open, closed),
              OPERATIONS(StartOpen))

private:
    void approach(const Layout& layout, float share);

    Ref<Tween> movement_;
};

/// Shows one of a family of sprites, whose names all begin alike.
class SpriteAtlasScript final : public Component {
public:
    std::string atlass;  ///< a folder of `sprites/`
    std::string namee;

    COMPONENT(SpriteAtlasScript, FIELDS(atlass, namee))

private:
    void onStart() override;
};

/// Shows the name of the device's language.
class detectLang final : public Component {
public:
    Ref<Label> text;

    COMPONENT(detectLang)

private:
    void onStart() override { text = node().get<Label>(); }
    void onUpdate() override;
};

/// Sets the pause between two swells of the buttons that beckon.
class UXSAidleTime final : public Component {
public:
    float IdleTime = 2;

    COMPONENT(UXSAidleTime, FIELDS(IdleTime))

private:
    void onCreate() override;
};

}  // namespace vesk
