#pragma once

#include "game/career/widgets/screen_swipe.h"

namespace vesk {

/// Listens to a swiper's drags and page changes, a pattern for whatever would follow them. It does nothing
/// with them yet.
class TestEventListener final : public Component {
public:
    Ref<ScreenSwipe> screenSwipe;

    void OnScreenDragBegin() {}
    void OnScreenChanged(int) {}

    COMPONENT(TestEventListener, FIELDS(screenSwipe), OPERATIONS(OnScreenDragBegin, OnScreenChanged))

private:
    void onStart() override {
        if (!screenSwipe) return;
        const auto toMe = [this](std::string operation) {
            return Action::Call{node(), "", std::string(typeName), std::move(operation), {}};
        };
        screenSwipe->onScreenDragBegin.calls.push_back(toMe("OnScreenDragBegin"));
        screenSwipe->onScreenChanged.calls.push_back(toMe("OnScreenChanged"));
    }
};

}  // namespace vesk
