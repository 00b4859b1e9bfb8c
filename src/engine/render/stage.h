#pragma once

#include "engine/scene/game.h"

namespace vesk {

/// The live components of one kind, the oldest first: `game.shared<Stage<Camera>>()`.
template <class T>
struct Stage {
    std::vector<T*> members;
};

/// A component that is on the stage of its kind for as long as it is live.
template <class T>
class Staged : public Component {
protected:
    void onEnable() override { members().push_back(static_cast<T*>(this)); }
    void onDisable() override { std::erase(members(), static_cast<T*>(this)); }

private:
    std::vector<T*>& members() { return game().template shared<Stage<T>>().members; }
};

template <class T>
const std::vector<T*>& onStage(Game& game) {
    return game.shared<Stage<T>>().members;
}

}  // namespace vesk
