#pragma once

#include "engine/core/signal.h"
#include "engine/physics/joints.h"

namespace vesk {

class Spring;

/// A visible suspension part that lines itself up with its bodies each frame, then tells the wheels.
class Absorber : public Component {
public:
    Signal<> OnUpdade;  ///< after it has lined itself up
    Ref<RigidBody> body;
    Ref<RigidBody> connectedBody;  ///< without one it stays as it is

    void CallUpdate() { OnUpdade(); }

    COMPONENT(Absorber, FIELDS(body, connectedBody))
};

/// A swing arm, mounted at its pivot on the frame: it points along its body.
class AngularAbsorber final : public Absorber {
public:
    struct Parameters {
        std::string name;
        float torque = 0, damper = 0, limit = 0, mass = 0;
        bool operator==(const Parameters& other) const;
        RECORD(Parameters, FIELDS(name, torque, damper, limit, mass))
    };

    Ref<HingeJoint> joint;
    Ref<Spring> springDetail;  ///< the coil between the frame and the arm
    float upDirection = 1;     ///< -1 for an arm mounted upside down
    Parameters parameters, oldParameters;
    Ref<Node> root;

    DERIVED_COMPONENT(AngularAbsorber, Absorber, FIELDS(joint, springDetail, upDirection, parameters))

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
    void TryToSet(Node& absorber);
    void TryToSetFromEditorWindow(Ref<Node> downDetail, Ref<Node> upDetail, Ref<Node> down, Ref<Node> up,
                                  Ref<Node> coil);

    COMPONENT(Spring, FIELDS(springDownDetail, springUpDetail, downPivot, upPivot, spring))

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace vesk
