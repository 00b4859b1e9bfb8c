#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

/// Gives a time trial its flying start: the clock runs from the first crossing of the line.
class TimeTrialConfig final : public Component {
public:
    bool runningRoutine = false;

    void onTriggerEnter(Collider& other) override;

    COMPONENT(TimeTrialConfig, FIELDS(runningRoutine))

private:
    void onStart() override;
    Sequence startTrial();
};

}  // namespace vesk::NOVK
