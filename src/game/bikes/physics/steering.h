#pragma once

#include "engine/scene/node.h"

namespace vesk {

/// The handlebar: an angle that the rider's input swings and that springs the front wheels' turn joints.
class Steering final : public Component {
public:
    struct Parameters {
        std::string name;
        float torque = 0;    ///< N·m a radian, of the turn joints' springs
        float velocity = 0;  ///< degrees a second at full input
        float damper = 0;    ///< of the turn joints' springs
        float limit = 0;     ///< degrees each way
        float mass = 0;      ///< kg, of each knuckle
        bool operator==(const Parameters& other) const;
        RECORD(Parameters, FIELDS(name, torque, velocity, damper, limit, mass))
    };

    Parameters parameters;
    float rotationX = 0;    ///< degrees: the column's own pitch, which the bars keep
    float rotation = 0;     ///< degrees, within the limit; below 0 the rider steers right
    float driftFactor = 1;  ///< scales the steering speed

    float rotationUnit() const { return rotation / parameters.limit; }
    void Rotate(float unitSpeed);
    void Normalize();

    COMPONENT(Steering, FIELDS(parameters, rotation, driftFactor))

private:
    void onEnable() override;
    void onUpdate() override;
    void clampToLimit();
};

}  // namespace vesk
