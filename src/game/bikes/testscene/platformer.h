#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace vesk {

/// A side-on character: runs, jumps and crouches on a body held to the plane z = 0.
class CharacterController2D final : public Component {
public:
    float m_MaxSpeed = 10;        ///< m/s
    float m_JumpForce = 400;      ///< N, for one step
    float m_CrouchSpeed = 0.36f;  ///< share of the speed kept while crouching
    bool m_AirControl = false;
    LayerMask m_WhatIsGround;
    Ref<Node> m_GroundCheck, m_CeilingCheck;
    bool m_Grounded = false;
    Ref<Animator> m_Anim;
    Ref<RigidBody> m_Rigidbody2D;
    bool m_FacingRight = true;
    static constexpr float k_GroundedRadius = 0.2f, k_CeilingRadius = 0.01f;  // m

    void Move(float move, bool crouch, bool jump);

    COMPONENT(CharacterController2D, FIELDS(m_MaxSpeed, m_JumpForce, m_CrouchSpeed, m_AirControl,
                                            m_WhatIsGround, m_Grounded, m_FacingRight))

private:
    void onCreate() override;
    void onPhysicsStep() override;
    bool groundWithin(const Node& check, float radius) const;
    void flip();
};

/// Drives the character from the keys: the horizontal axis, Space to jump, left Control to crouch.
class UserControl2D final : public Component {
public:
    Ref<CharacterController2D> m_Character;
    bool m_Jump = false;  ///< kept until a step uses it

    COMPONENT(UserControl2D, FIELDS(m_Jump))

private:
    void onCreate() override { m_Character = node().get<CharacterController2D>(); }
    void onUpdate() override;
    void onPhysicsStep() override;
};

}  // namespace vesk
