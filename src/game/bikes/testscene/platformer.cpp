/*
 * Moves a side-on character by setting its body's velocity, with the animator told of each change.
 * UserControl2D gathers a jump press per frame and hands it to Move() in a physics step. The
 * controller's own step refreshes the grounded state that Move() relies on.
 */
#include "game/bikes/testscene/platformer.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/game.h"

namespace vesk {

void CharacterController2D::onCreate() {
    m_GroundCheck = node().find("GroundCheck");
    m_CeilingCheck = node().find("CeilingCheck");
    m_Anim = node().getInChildren<Animator>();
    m_Rigidbody2D = node().get<RigidBody>();
}

bool CharacterController2D::groundWithin(const Node& check, float radius) const {
    // The character itself is left out, or it could count as its own ground.
    const CastFilter filter{.layers = m_WhatIsGround, .ignore = &node()};
    return !game().shared<Physics>().overlapSphere(check.position(), radius, filter).empty();
}

void CharacterController2D::onPhysicsStep() {
    m_Grounded = groundWithin(*m_GroundCheck, k_GroundedRadius);
    m_Anim->setBool("Ground", m_Grounded);
    m_Anim->setFloat("vSpeed", m_Rigidbody2D->velocity().y);
}

void CharacterController2D::Move(float move, bool crouch, bool jump) {
    // Under a low ceiling it stays down.
    if (!crouch && m_Anim->getBool("Crouch") && groundWithin(*m_CeilingCheck, k_CeilingRadius)) crouch = true;
    m_Anim->setBool("Crouch", crouch);
    if (m_Grounded || m_AirControl) {
        // With the defaults, full input while crouching gives 1 * 0.36 * 10 = 3.6 m/s.
        if (crouch) move *= m_CrouchSpeed;
        m_Anim->setFloat("Speed", std::abs(move));
        const Vec3 velocity = m_Rigidbody2D->velocity();
        // The vertical speed is kept, so that running does not cancel a jump or a fall.
        m_Rigidbody2D->setVelocity({move * m_MaxSpeed, velocity.y, 0});
        if ((move > 0 && !m_FacingRight) || (move < 0 && m_FacingRight)) flip();
    }
    if (m_Grounded && jump && m_Anim->getBool("Ground")) {
        // Cleared at once, so another Move() before the next ground check cannot jump again.
        m_Grounded = false;
        m_Anim->setBool("Ground", false);
        m_Rigidbody2D->addForce({0, m_JumpForce, 0});
    }
}

void CharacterController2D::flip() {
    m_FacingRight = !m_FacingRight;
    const Vec3 scale = node().localScale();
    node().setLocalScale({-scale.x, scale.y, scale.z});
}

void UserControl2D::onUpdate() {
    // A press lasts one frame, and a frame may pass without a physics step. The test keeps a
    // waiting press from being overwritten with false.
    if (!m_Jump) m_Jump = game().shared<Input>().pressed(Key::Space);
}

void UserControl2D::onPhysicsStep() {
    const Input& input = game().shared<Input>();
    m_Character->Move(input.axis("Horizontal"), input.held(Key::LeftControl), m_Jump);
    // Dropped even if Move() could not jump, so a press in mid-air is not saved for the landing.
    m_Jump = false;
}

}  // namespace vesk
