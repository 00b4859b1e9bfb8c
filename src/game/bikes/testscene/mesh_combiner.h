#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Merges the meshes of its children into one of its own, and removes them: one draw instead of many. The
/// merged mesh also becomes its mesh collider's, where it has one.
class MeshCombiner final : public Component {
public:
    COMPONENT(MeshCombiner)

private:
    void onCreate() override;
};

}  // namespace vesk
