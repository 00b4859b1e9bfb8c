#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

/// Marks the node that holds a race's checkpoints.
class CheckpointContainer final : public Component {
public:
    COMPONENT(CheckpointContainer)
};

/// Marks the node whose children are the grid's slots, from the pole back.
class SpawnpointContainer final : public Component {
public:
    COMPONENT(SpawnpointContainer)
};

/// A trigger that clocks a racer's speed or gives it more time.
class Checkpoint final : public Component {
public:
    enum class CheckpointType { Speedtrap, TimeCheckpoint };

    CheckpointType checkpointType = CheckpointType::Speedtrap;
    float timeToAdd = 10;  ///< seconds
    Ref<Node> sign;        ///< shown only in the races in which it counts

    COMPONENT(Checkpoint, FIELDS(checkpointType, timeToAdd, sign))
};

/// A trigger in which computer drivers keep their speed down. Where several overlap, the slowest holds.
class Brakezone final : public Component {
public:
    float targetSpeed = 50;  ///< in the vehicle's own unit

    COMPONENT(Brakezone, FIELDS(targetSpeed))
};

inline bool isPlayer(const Node& racer) { return racer.tag() == "Player"; }
inline bool isFinishLine(const Node& trigger) {
    return trigger.tag() == "FinishLine" || trigger.tag() == "Finish";
}

}  // namespace vesk::NOVK
