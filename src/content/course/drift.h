#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace vesk {

/// Keeps its node turning and swaying, as a star or a backdrop's camera does.
class Drift final : public Component {
public:
    float spin = 0;    ///< degrees a second about the upright
    float swing = 0;   ///< degrees to and fro about it
    Vec3 sway{0};      ///< metres to and fro
    float period = 3;  ///< seconds

    COMPONENT(Drift, FIELDS(spin, swing, sway, period))

private:
    void onStart() override {
        restPosition_ = node().localPosition();
        restRotation_ = node().localRotation();
    }
    void onUpdate() override {
        age_ += dt();
        const float wave = std::sin(2 * pi * age_ / std::max(period, 0.01f));
        node().setLocalPosition(restPosition_ + sway * wave);
        node().setLocalRotation(angleAxis(spin * age_ + swing * wave, axis::up) * restRotation_);
    }

    Vec3 restPosition_;
    Quat restRotation_;
    float age_ = 0;
};

}  // namespace vesk
