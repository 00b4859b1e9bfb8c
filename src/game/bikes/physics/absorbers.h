#pragma once

#include "engine/core/signal.h"
#include "engine/physics/joints.h"

namespace vesk {

class Spring;

/// A visible suspension part that lines itself up with its bodies each frame, then tells the wheels.
class Absorber : public Component {
public:
    Signal<> OnPlaced;  ///< after it has lined itself up
    Ref<RigidBody> body;
    Ref<RigidBody> connectedBody;  ///< without one it stays as it is

    COMPONENT(Absorber, FIELDS(body, connectedBody))
};

/// A swing arm, mounted at its pivot on the frame: it points along its body.
class AngularAbsorber final : public Absorber {
public:
    Ref<Spring> springDetail;  ///< the coil between the frame and the arm
    float upDirection = 1;     ///< -1 for an arm mounted upside down
    Ref<Node> root;

    DERIVED_COMPONENT(AngularAbsorber, Absorber, FIELDS(springDetail, upDirection))

private:
    void onEnable() override;
    void onLateUpdate() override;
};

/// A coil spring between two mounts: the end parts aim at each other and the coil stretches along its z.
class Spring final : public Component {
public:
    Ref<Node> springDownDetail, springUpDetail;  ///< the end parts
    Ref<Node> downPivot, upPivot;                ///< the mounts
    Ref<Node> spring;                            ///< the coil
    Vec3 springStartScale;
    float detailsStartDistance = 0;  ///< m
    Ref<Node> downDetailParent;      ///< what the lower end rides on
    Vec3 localPosition;              ///< of the lower end, in that node's unscaled frame

    bool complete() const { return springDownDetail && springUpDetail && downPivot && upPivot && spring; }
    void SetParent(Ref<Node> upDetailParent, Ref<Node> downParent);

    COMPONENT(Spring, FIELDS(springDownDetail, springUpDetail, downPivot, upPivot, spring))

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace vesk
