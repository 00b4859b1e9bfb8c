#pragma once

#include "engine/animation/tween.h"
#include "engine/core/curve.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"

namespace vesk {

/// Pages in a row or a column, turned by a swipe, step buttons, page dots, the wheel or the arrow keys.
class ScreenSwipe final : public Component, public DragHandler {
public:
    enum class SwipeType { Horizontal, Vertical };

    SwipeType swipeType = SwipeType::Horizontal;
    float swipeTime = 0.5f;           ///< seconds after which a drag is no longer a swipe
    int swipeVelocityThreshold = 50;  ///< pixels that a swipe must cover
    bool maskContent = true;
    int startingScreen = 0, currentScreen = 0;
    Ref<Rect> content;  ///< its children are the pages
    float spacing = 20;
    bool pollForScreenOrientationChange = false;
    Ref<Node> pagination;  ///< the toggles below it are the page dots
    bool isInteractable = true;
    bool isGarage = false;  ///< pages turn during the drag, not at its end
    Ref<Button> nextButton, previousButton;
    bool disableButtonsAtEnds = false;
    float tweenTime = 0.5f;
    Curve ease{{{0, 0}, {1, 1}}};
    Action onScreenDragBegin, onScreenChanged;  ///< the latter is given the new page's index

    int screenCount() const { return static_cast<int>(screens_.size()); }
    bool IsWithinScreenCount(int index) const { return index >= 0 && index < screenCount(); }
    void GoToScreen(int index);
    void GoToNextScreen() { step(1); }
    void GoToPreviousScreen() { step(-1); }

    void AddScreen(Ref<Node> page, int index);
    void RemoveScreen(int index);
    void RemoveAllScreens();
    Sequence RefreshContents();
    void AddPaginationToggle();
    void RemovePaginationToggle(int index);
    void RemoveAllPaginationToggles();

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;
    void onScroll(float notches) override;
    void onFocusBlocked(glm::ivec2 direction) override;

    COMPONENT(ScreenSwipe,
              FIELDS(swipeType, swipeTime, swipeVelocityThreshold, maskContent, startingScreen, currentScreen,
                     content, spacing, pollForScreenOrientationChange, pagination, isInteractable, isGarage,
                     nextButton, previousButton, disableButtonsAtEnds, tweenTime, ease, onScreenDragBegin,
                     onScreenChanged),
              OPERATIONS(GoToScreen, GoToNextScreen, GoToPreviousScreen, AddScreen, RemoveScreen,
                         RemoveAllScreens, RefreshContents))

private:
    void onStart() override;
    void onEnable() override;  ///< takes the screen's orientation, which may have turned while hidden
    void onLateUpdate() override;

    int along() const { return swipeType == SwipeType::Vertical; }
    float placeOf(int index) const { return (pageSize_[along()] + spacing) * static_cast<float>(index); }
    void layOut();
    void connectDots();
    void step(int pages);
    void slideToCurrent();
    void showStepButtons();
    void takeFocus();
    void dragContent(Vec2 pointer);
    int swipedScreen() const;

    std::vector<Ref<Node>> screens_;
    std::vector<Ref<Toggle>> toggles_;
    Ref<Node> templateDot_;
    Vec2 pageSize_;
    Device::Orientation screenOrientation_{};
    Ref<Tween> runningChange_;
    int focusComingFrom_ = 0;  // the way that the keys turned the page, until it has arrived

    Vec2 dragStartPos_, velocity_;  // pixels
    float grip_ = 0;                // from the pointer to the content
    double startTime_ = 0;
    bool isSwipe_ = false;
};

}  // namespace vesk
