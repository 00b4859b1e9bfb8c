#pragma once

#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"

namespace vesk::physics {

class World;

/// One step of all the wheels of a body. Springs and tyres are solved implicitly, in sub-steps, on a copy of
/// the body's velocities; the body is then handed the sum as forces. docs/physics.md says why.
class WheelSolver {
public:
    WheelSolver(World& world, Body& body);
    void solve();

private:
    /// A way in which a wheel pushes the body.
    struct Push {
        Vec3 direction, lever, turn;  ///< `turn` is the spin that a unit impulse gives
        float yield = 0;              ///< the inverse of the mass that it feels
        float groundSpeed = 0;
        float impulse = 0;  ///< in this sub-step
        float total = 0;
    };
    struct Contact {
        WheelCollider* wheel;
        WheelHit* hit;  ///< the wheel's own, which a contact always has
        Body* ground;
        Push spring, stop, forward, sideways;
        float compression, slant;
        float springRate, damperRate;
        // For this sub-step.
        Vec2 compliance, limit;
        float inertia = 0, freeSpin = 0;
    };

    void findGround(WheelCollider& wheel);
    Push pushAt(Vec3 point, Vec3 direction, Vec3 groundVelocity) const;
    float speedOf(const Push& push) const;
    void setImpulse(Push& push, float impulse);
    Vec2 slipOf(const Contact& contact) const;

    void advance();
    void carry(Contact& contact);
    void holdAtStop(Contact& contact);
    void grip(Contact& contact);
    void finish(Contact& contact);

    World& world_;
    Body& body_;
    float weight_;  // N on each wheel at rest
    float sprungMass_;
    Vec3 up_, velocity_, spin_;
    std::vector<Contact> contacts_;
};

}  // namespace vesk::physics
