#pragma once

#include "engine/physics/collider.h"

namespace vesk {

/// A trigger of deeper mud, which also drags on a car that is in it.
class MudeShpere final : public Component {
public:
    float drag = 0.05f;
    float glubinaDirt = 0.1f;  ///< m, on top of the level's own depth

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    COMPONENT(MudeShpere, FIELDS(drag, glubinaDirt))

private:
    void onStart() override;
    void onDisable() override;
    void splash();

    float tempGlubinaDirt_ = 0;
};

/// A trigger that sets the mud's grip, depth and drag on entering, and again on leaving.
class changeGripDamp final : public Component {
public:
    float GripEnter = 0.5f, GlubinaEnter = 0.2f, DampEnter = 50;
    float GripExit = 0.5f, GlubinaExit = 0.2f, DampExit = 50;

    void onTriggerEnter(Collider&) override { setMud(GripEnter, GlubinaEnter, DampEnter); }
    void onTriggerExit(Collider&) override { setMud(GripExit, GlubinaExit, DampExit); }

    COMPONENT(changeGripDamp, FIELDS(GripEnter, GlubinaEnter, DampEnter, GripExit, GlubinaExit, DampExit))

private:
    void setMud(float grip, float depth, float damp);
};

}  // namespace vesk
