/*
 * Moves a strip of equally large pages so that the current one fills the view, and keeps the page
 * dots and step buttons in line with it. Buttons, dots, wheel, keys and drags all end in
 * GoToScreen, which stores the index and starts the slide. At rest the strip lies at
 * -placeOf(currentScreen) on the axis given by along(), 0 for x and 1 for y. Adding or removing a
 * single page changes the lists at once, while RefreshContents recomputes positions and dots at
 * the end of the frame.
 */
#include "game/career/widgets/screen_swipe.h"

#include "engine/scene/game.h"
#include "engine/ui/interface.h"

namespace vesk {
namespace {

constexpr float garageStride = 100;  // pixels of a drag for each page

/// How far the content gives when it is pulled that far beyond its end.
float RubberDelta(float overshoot, float size) {
    // The result nears size but never reaches it: for a size of 1000, an overshoot of 100 gives
    // about 52 and one of 1000 about 355.
    return sign(overshoot) * (1 - 1 / (std::abs(overshoot) * 0.55f / size + 1)) * size;
}

}  // namespace

void ScreenSwipe::onStart() {
    if (const auto mask = node().get<Mask>()) mask->setEnabled(maskContent);
    currentScreen = startingScreen;
    // layOut fills screens_, without which GoToScreen would refuse every index, and connectDots
    // collects the dots that it lights. As currentScreen already holds the starting page,
    // onScreenChanged does not fire here.
    layOut();
    connectDots();
    GoToScreen(startingScreen);
    if (previousButton) previousButton->clicked.connect(*this, [this] { GoToPreviousScreen(); });
    if (nextButton) nextButton->clicked.connect(*this, [this] { GoToNextScreen(); });
}

void ScreenSwipe::onEnable() { screenOrientation_ = game().shared<Device>().orientation; }

void ScreenSwipe::onLateUpdate() {
    if (frameOf(node()).box.size() != pageSize_) layOut();  // the window was resized
    const auto orientation = game().shared<Device>().orientation;
    // The exchange stores the new orientation while comparing, so one turn starts one refresh.
    if (!pollForScreenOrientationChange || std::exchange(screenOrientation_, orientation) == orientation)
        return;
    log().info("ScreenSwipe Orientation change: {}", enumName(orientation));
    start(RefreshContents());
}

void ScreenSwipe::layOut() {
    pageSize_ = frameOf(node()).box.size();
    screens_.clear();
    Vec2 corner(0.5f);
    corner[along()] = 0;
    const auto place = [&](Rect& rect, float at) {
        rect.anchor = {corner, corner};
        rect.pivot = corner;
        rect.size = pageSize_;
        rect.at = {};
        rect.at[along()] = at;
    };
    for (Node* page : content->node().children()) {
        // A destroyed page can still be among the children, and counting it would leave a gap in
        // the strip.
        if (page->doomed()) continue;
        page->setLocalScale(Vec3(1));
        // screenCount() grows with each page, so it is the index of the one being placed: pages
        // 800 wide with a spacing of 20 land at 0, 820 and 1640.
        place(page->getOrAdd<Rect>(), placeOf(screenCount()));
        screens_.emplace_back(page);
    }
    // A running slide aims at a position worked out from the old page size, and would pull the
    // content away again.
    if (runningChange_) runningChange_->stop();
    // The current page may have been beyond a page now removed. The inner max keeps the upper
    // bound at 0 when there are no pages, since clamp needs ordered bounds.
    currentScreen = std::clamp(currentScreen, 0, std::max(screenCount() - 1, 0));
    place(*content, -placeOf(currentScreen));
    content->size[along()] = placeOf(screenCount()) - spacing;
    showStepButtons();
}

void ScreenSwipe::connectDots() {
    if (!pagination) return;
    toggles_ = pagination->getAllInChildren<Toggle>();
    std::erase_if(toggles_,
                  [](const auto& dot) { return !dot->node().activeSelf() || dot->node().doomed(); });
    for (int index = 0; index < std::ssize(toggles_); ++index) {
        Toggle& dot = *toggles_[index];
        dot.group = pagination;
        dot.isOn = index == currentScreen;
        // This runs again after each refresh, when indexes may have shifted, so the old handler
        // gives way to one that captures the new index.
        dot.changed.disconnect(*this);
        dot.changed.connect(*this, [this, index](bool on) {
            if (on && !isSwipe_ && index != currentScreen) GoToScreen(index);
        });
    }
    // A hidden copy, so that dots can be added after all have been removed.
    if (templateDot_ || toggles_.empty()) return;
    templateDot_ = scene().instantiate(toggles_.front()->node(), {pagination});
    templateDot_->setActive(false);
}

void ScreenSwipe::GoToScreen(int index) {
    if (!IsWithinScreenCount(index))
        return log().error("Invalid screen number '{}'. Must be between 0 and {}", index, screenCount() - 1);
    // The index is stored before the dot is lit, because the dot's handler compares with it and
    // would otherwise call back into this method.
    const bool changed = std::exchange(currentScreen, index) != index;
    if (index < std::ssize(toggles_))
        toggles_[index]->set(true);
    else if (pagination)
        log().error("page {} has no dot", index);
    if (node().active()) slideToCurrent();
    showStepButtons();
    if (changed) onScreenChanged(node(), index);
}

void ScreenSwipe::step(int pages) {
    if (IsWithinScreenCount(currentScreen + pages)) GoToScreen(currentScreen + pages);
}

void ScreenSwipe::slideToCurrent() {
    if (runningChange_) runningChange_->stop();
    const float from = content->at[along()], to = -placeOf(currentScreen);
    // The tween itself is linear because the ease curve already shapes the share.
    runningChange_ =
        tween(*this, {.seconds = tweenTime, .ease = Ease::Linear, .onComplete = [this] { takeFocus(); }},
              [this, from, to](float share) { content->at[along()] = lerp(from, to, ease.evaluate(share)); });
}

void ScreenSwipe::showStepButtons() {
    if (!disableButtonsAtEnds || !previousButton || !nextButton) return;
    previousButton->node().setActive(currentScreen > 0);
    nextButton->node().setActive(currentScreen < screenCount() - 1);
}

void ScreenSwipe::onScroll(float notches) {
    // Notches that arrive during a slide are dropped, so one spin of the wheel does not race
    // through several pages.
    if (isInteractable && !runningChange_) step(notches < 0 ? 1 : -1);
}

void ScreenSwipe::onFocusBlocked(glm::ivec2 direction) {
    const int pages = direction[along()];
    if (pages == 0 || !IsWithinScreenCount(currentScreen + pages)) return;
    // Set before the step, for takeFocus to read when the slide completes. Slides begun in other
    // ways leave it at 0 and do not move the focus.
    focusComingFrom_ = pages;
    step(pages);
}

void ScreenSwipe::takeFocus() {
    const int way = std::exchange(focusComingFrom_, 0);
    if (way == 0) return;
    auto controls = screens_[currentScreen]->getAllInChildren<Selectable>();
    std::erase_if(controls, [](const auto& control) { return !control->interactable || !control->live(); });
    // Going forward enters the page at its first usable control, going back at its last.
    if (!controls.empty()) game().shared<Interface>().focusOn(way > 0 ? *controls.front() : *controls.back());
}

void ScreenSwipe::onBeginDrag(const PointerEvent& event) {
    if (!isInteractable) return;
    onScreenDragBegin(node());
    if (runningChange_) runningChange_->stop();
    dragStartPos_ = event.position;
    startTime_ = clock().unscaledTime;
    // Keeps the content under the pointer: content at -820 with the pointer at 300 gives -1120, so
    // moving the pointer to 250 asks for -870.
    grip_ = content->at[along()] - frameOf(node()).toLocal(event.position)[along()];
}

void ScreenSwipe::onDrag(const PointerEvent& event) {
    if (!isInteractable) return;
    dragContent(event.position);
    // This is the distance from the start of the drag, not a speed; swipedScreen needs only its
    // sign.
    velocity_ = event.position - dragStartPos_;
    const Vec2 moved = abs(velocity_);
    if (isGarage && moved.x > garageStride) {
        GoToScreen(swipedScreen());
        // Measuring starts afresh, so the next page needs another full stride.
        dragStartPos_ = event.position;
    }
    // With a threshold of 50, a drag of 60 along and 20 across counts as a swipe, but 60 along and
    // 70 across does not.
    isSwipe_ = moved[along()] > std::max(moved[1 - along()], static_cast<float>(swipeVelocityThreshold)) &&
               clock().unscaledTime - startTime_ < swipeTime;
}

void ScreenSwipe::onEndDrag(const PointerEvent&) {
    // Without a swipe this names the current page again, which slides the content back into place
    // and reports no change. isSwipe_ is cleared afterwards because swipedScreen reads it.
    if (isInteractable && !isGarage) GoToScreen(swipedScreen());
    isSwipe_ = false;
}

void ScreenSwipe::dragContent(Vec2 pointer) {
    const float wanted = frameOf(node()).toLocal(pointer)[along()] + grip_;
    const float allowed =
        along() ? wanted : std::clamp(wanted, -placeOf(std::max(screenCount() - 1, 0)), 0.f);
    content->at[along()] = allowed + RubberDelta(wanted - allowed, pageSize_[along()]);
}

int ScreenSwipe::swipedScreen() const {
    const int next = currentScreen + (velocity_[along()] < 0 ? 1 : -1);
    return isSwipe_ && IsWithinScreenCount(next) ? next : currentScreen;
}

void ScreenSwipe::AddScreen(Ref<Node> page, int index) {
    page->setParent(content->node(), false);
    if (IsWithinScreenCount(index)) page->setSiblingIndex(index);
    // The page goes last in this list whatever its index; the refresh rebuilds the list in sibling
    // order.
    screens_.push_back(page);
    AddPaginationToggle();
    start(RefreshContents());
}

void ScreenSwipe::RemoveScreen(int index) {
    if (!IsWithinScreenCount(index)) return log().warning("ScreenNumber: '{}' doesn't exist", index);
    screens_[index]->destroy();
    screens_.erase(screens_.begin() + index);
    RemovePaginationToggle(index);
    start(RefreshContents());
}

void ScreenSwipe::RemoveAllScreens() {
    log().info("Removing Screens : {}", content->node().children().size());
    for (Node* page : content->node().children()) page->destroy();
    screens_.clear();
    RemoveAllPaginationToggles();
}

Sequence ScreenSwipe::RefreshContents() {
    co_await endOfFrame();
    // layOut goes first because it may clamp currentScreen, whose dot connectDots then lights.
    layOut();
    connectDots();
}

void ScreenSwipe::AddPaginationToggle() {
    if (!templateDot_) return;
    Node& dot = scene().instantiate(*templateDot_, {pagination});
    dot.setActive(true);
    toggles_.push_back(dot.get<Toggle>());
    toggles_.back()->isOn = false;
}

void ScreenSwipe::RemovePaginationToggle(int index) {
    // There may be fewer dots than pages, so a valid page index can have no dot.
    if (index < 0 || index >= std::ssize(toggles_)) return;
    toggles_[index]->node().destroy();
    toggles_.erase(toggles_.begin() + index);
}

void ScreenSwipe::RemoveAllPaginationToggles() {
    while (!toggles_.empty()) RemovePaginationToggle(0);
}

}  // namespace vesk
