#pragma once

#include "engine/scene/game.h"
#include "engine/ui/label.h"

namespace vesk {

/// Tells the player when the save is damaged or cannot be written.
class SaveNotice final : public System {
public:
    explicit SaveNotice(Game& game) : game_(game) {}

private:
    void beginFrame() override {
        const auto problem = game_.prefs.takeProblem();
        if (!problem) return;
        game_.log.warning("{}", *problem);
        Node& notice = game_.scene.instantiate("CanvasSaveProblem");
        notice.find("Message")->get<Label>()->setText(*problem);
        notice.keepAcrossScenes();
    }

    Game& game_;
};

}  // namespace vesk
