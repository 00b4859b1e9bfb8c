#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Counts down from three, and then lets every car go.
class ActivateSvetoforr final : public Component {
public:
    Ref<Node> c3, c2, c1;
    Ref<Node> start;         ///< the "go"
    float i = 1, i2 = 1;     ///< seconds that each of the first two lights shows, and the last
    bool randomPace = true;  ///< each from 1 to 2 s; the online race keeps both games to the same

    COMPONENT(ActivateSvetoforr, FIELDS(c3, c2, c1, start, i, i2, randomPace))

private:
    void onStart() override;
    void onUpdate() override;
    Sequence countDown();
    void show(Node& light);
    void openControls();
};

}  // namespace vesk
