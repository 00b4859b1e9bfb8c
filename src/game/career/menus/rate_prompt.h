#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "game/common/preference_keys.h"

namespace vesk {

/// Remembers that the player was asked for a rating, and whether to ask again. The level it opens over
/// waits while it is shown.
class RatePrompt final : public Component {
public:
    enum Answer { NotAsked, Asked, Never };

    void NeverAgain() { prefs().setInt(pref::ratePrompt, Never); }

    COMPONENT(RatePrompt, OPERATIONS(NeverAgain))

private:
    void onStart() override {
        if (prefs().getInt(pref::ratePrompt) == NotAsked) prefs().setInt(pref::ratePrompt, Asked);
        time_.hold(clock());
    }
    void onDestroy() override { time_.release(clock()); }

    TimeHold time_;
};

}  // namespace vesk
