/*
 * Works out the forces of one body's wheels for a physics step. `solve` casts a ray for each
 * usable wheel and makes a contact where it finds ground. For a dynamic body it then runs short
 * sub-steps on its own copies of the body's velocity and spin, so that springs, stops and tyres
 * feel one another's impulses at once. The summed impulses go to Bullet at the end as mean forces
 * and torques, with a limited counterforce on the body below. Wheels in the air just spin under
 * motor, drag and brake.
 */
#include "engine/physics/wheel_solver.h"

#include "engine/physics/casts.h"
#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace vesk::physics {
namespace {

constexpr int wheelSubSteps = 5;
constexpr float h = physicsStep / wheelSubSteps;
constexpr float steepestGround = 0.2f;  // the cosine between its normal and the body's up
constexpr float slowestSlipSpeed = 2;   // m/s; slip is measured against at least this
constexpr float mostTyreLoad = 4;       // times the weight
constexpr float mostStopLoad = 20;
constexpr float mostGroundAcceleration = 400;  // m/s², so that a wheel does not shoot a light prop away

float inertiaOf(const WheelCollider& wheel) {
    return std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 0.01f);
}

// Counting the drag as extra inertia solves for the spin at the sub-step's end, so strong drag
// slows a wheel without throwing it into reverse.
float dampedInertiaOf(const WheelCollider& wheel) { return inertiaOf(wheel) + h * wheel.dampingRate; }

bool isUsable(const WheelCollider& wheel) {
    return isFinite(Vec3{wheel.motorTorque, wheel.brakeTorque, wheel.steerAngle}) &&
           isFinite(Vec3{wheel.radius, wheel.forwardFriction.stiffness, wheel.sidewaysFriction.stiffness});
}

}  // namespace

// The mass is split evenly, wherever the wheels sit: 1200 kg on four wheels is 300 kg each. The
// body must have at least one wheel.
WheelSolver::WheelSolver(World& world, Body& body)
    : world_(world),
      body_(body),
      sprungMass_(body.owner.mass / static_cast<float>(body.wheels.size())),
      up_(body.owner.node().up()),
      velocity_(fromBullet(body.rigid.getLinearVelocity())),
      spin_(fromBullet(body.rigid.getAngularVelocity())) {
    weight_ = sprungMass_ * length(world.gravity);
}

WheelSolver::Push WheelSolver::pushAt(Vec3 point, Vec3 direction, Vec3 groundVelocity) const {
    // The lever gives the spin's part of the speed along the direction, and `yield` is the speed
    // gained there for an impulse of 1. Both stay fixed for the step, as the pose does not move
    // during sub-steps.
    const Vec3 lever = cross(point - fromBullet(body_.rigid.getCenterOfMassPosition()), direction);
    const Vec3 turn = fromBullet(body_.rigid.getInvInertiaTensorWorld() * toBullet(lever));
    return {direction, lever, turn, body_.rigid.getInvMass() + dot(lever, turn),
            dot(groundVelocity, direction)};
}

float WheelSolver::speedOf(const Push& push) const {
    return dot(velocity_, push.direction) + dot(spin_, push.lever) - push.groundSpeed;
}

void WheelSolver::setImpulse(Push& push, float impulse) {
    // Sets the impulse instead of adding to it, so going from 5 to 3 takes 2 back out of the
    // motion and the total.
    const float change = impulse - std::exchange(push.impulse, impulse);
    velocity_ += push.direction * (change * body_.rigid.getInvMass());
    spin_ += push.turn * change;
    push.total += change;
}

void WheelSolver::findGround(WheelCollider& wheel) {
    const Node& node = wheel.node();
    // The ray runs from one radius above the fully pressed hub to the tyre's lowest point at full
    // droop. With radius 0.35 and travel 0.3 it is 1 m long, and a hit at 0.8 of it means 0.2 m of
    // compression. More than the travel means that the stop is reached.
    const float travel = std::max(wheel.suspensionDistance, 0.001f), reach = 2 * wheel.radius + travel;
    const Vec3 from = node.toWorld(wheel.center) + up_ * wheel.radius;
    const LayerMask layers = world_.rules.metBy(node.layer);
    const auto hit = nearestHit(world_.dynamics(), {from, from - up_ * reach}, [&](const Piece& piece) {
        return !piece.trigger && piece.body != &body_ && layers.has(piece.layer());
    });
    const bool grounded = hit && dot(hit->normal, up_) > steepestGround;
    const float compression = grounded ? reach * (1 - hit->share) : 0;
    wheel.hit_ = {};
    // A wheel's first step starts at the compression found, so that it does not visibly jump. In
    // the air the hub then drops at no more than 3 m/s; with ground below, this value is
    // overwritten later in the step.
    wheel.lastCompression_ = wheel.rolled_ ? wheel.compression_ : std::min(compression, travel);
    wheel.compression_ = moveTowards(wheel.lastCompression_, 0, 3 * physicsStep);
    wheel.rolled_ = true;
    if (!grounded) {
        // Otherwise the next landing would start from grip that belonged to the old contact.
        wheel.tyreImpulse_ = {};
        return;
    }

    const Vec3 normal = hit->normal;
    const Vec3 axle = node.rotation() * fromEuler({0, wheel.steerAngle, 0}) * axis::right;
    const Vec3 forward = normalized(cross(axle, normal)), sideways = cross(normal, forward);
    // The contact keeps a pointer to this hit, so `hit_` must not be reset until `finish` has run.
    WheelHit& touch = wheel.hit_.emplace(hit->piece->collider, hit->point, normal, forward, sideways);

    Body* ground = hit->piece->body;
    const Vec3 moving = ground ? ground->owner.pointVelocity(hit->point) : Vec3{};
    const float depth = dot(fromBullet(body_.rigid.getCenterOfMassPosition()) - hit->point, up_);
    // Raises the point where grip acts: with the centre of mass 0.6 m above the ground and a lever
    // of 0.35, by 0.25 m.
    const Vec3 gripPoint = hit->point + up_ * std::max(depth - wheel.tyreLever, 0.f);
    // The derived spring carries the weight exactly at the target: 3000 N with a target of 0.5 and
    // 0.3 m of travel gives 20000 N/m. The derived damper is half of critical damping.
    const float springRate = wheel.spring > 0 ? wheel.spring : weight_ / (wheel.targetPosition * travel);
    contacts_.push_back({&wheel, &touch, ground, pushAt(hit->point, normal, moving),
                         pushAt(hit->point, up_, moving), pushAt(gripPoint, forward, moving),
                         pushAt(gripPoint, sideways, moving), compression, std::max(dot(normal, up_), 0.5f),
                         springRate, wheel.damper > 0 ? wheel.damper : std::sqrt(springRate * sprungMass_)});
    // Sliding along a slope does not press the spring, so the stop counts only motion into the ground.
    Contact& contact = contacts_.back();
    contact.stop.groundSpeed += speedOf(contact.stop) - speedOf(contact.spring) / contact.slant;
}

Vec2 WheelSolver::slipOf(const Contact& contact) const {
    // A tread at 10 m/s over ground passing at 8 slips by 0.2. The lowest divisor keeps slip from
    // blowing up near standstill.
    const Vec2 ground{speedOf(contact.forward), speedOf(contact.sideways)};
    const float tread = contact.wheel->spin_ * contact.wheel->radius;
    return Vec2{tread - ground.x, ground.y} / std::max({length(ground), std::abs(tread), slowestSlipSpeed});
}

/// Presses the spring, and works out how much grip that load gives.
void WheelSolver::carry(Contact& contact) {
    WheelCollider& wheel = *contact.wheel;
    const float travel = wheel.suspensionDistance;
    // Measured from the target, where the load equals the weight whatever the spring rate. The
    // load is held at 0 or above, as a spring resting on the ground cannot pull the body down.
    const float pressed = std::min(contact.compression, travel) - wheel.targetPosition * travel;
    const float sinking = -speedOf(contact.spring) / contact.slant;
    const float load =
        contact.compression > 0
            ? std::max(0.f, weight_ + contact.springRate * pressed + contact.damperRate * sinking)
            : 0;
    contact.hit->force = load;

    const FrictionCurve* curves[]{&wheel.forwardFriction, &wheel.sidewaysFriction};
    const Vec2 peak{curves[0]->extremumSlip, curves[1]->extremumSlip};
    // Combined slip in units of each curve's peak. Both curves are read at this one reach, so
    // cornering and driving use up the same grip.
    const float reach = std::max(length(slipOf(contact) / peak), 1e-4f);
    const float speed = std::max(std::hypot(speedOf(contact.forward), speedOf(contact.sideways)),
                                 std::abs(wheel.spin_ * wheel.radius));
    const float carried = h * std::min(load, mostTyreLoad * weight_);
    for (int i = 0; i < 2; ++i) {
        const float gripNow = carried * curves[i]->evaluate(reach * peak[i]);
        // The slip speed that the tyre gives way by for each unit of impulse, which makes grip a
        // soft hold. The limit is read at the peak or beyond: at half the peak slip, full peak
        // grip is still available.
        contact.compliance[i] = speed * reach * peak[i] / std::max(gripNow, 1e-9f);
        contact.limit[i] = std::max(carried * curves[i]->evaluate(std::max(reach, 1.f) * peak[i]), 1e-9f);
    }
    contact.inertia = dampedInertiaOf(wheel);
    contact.freeSpin = (inertiaOf(wheel) * wheel.spin_ + h * wheel.motorTorque) / contact.inertia;
}

void WheelSolver::holdAtStop(Contact& contact) {
    const float overshoot = contact.compression - contact.wheel->suspensionDistance;
    // Past the stop, the body is pushed out at ten times the overshoot per second, so 0.05 m gives
    // 0.5 m/s, up to 1 m/s. Short of it, the negative value allows just the speed that would reach
    // the stop within this sub-step.
    const float wanted = overshoot > 0 ? std::min(10 * overshoot, 1.f) : overshoot / h;
    const float impulse = contact.stop.impulse + (wanted - speedOf(contact.stop)) / contact.stop.yield;
    // Clamping the whole impulse, not the change, lets the second pass take back some of the first
    // while the stop still cannot pull.
    setImpulse(contact.stop, std::clamp(impulse, 0.f, mostStopLoad * weight_ * h));
}

void WheelSolver::grip(Contact& contact) {
    const float radius = contact.wheel->radius, brake = h * contact.wheel->brakeTorque;
    const Vec2 yield{contact.forward.yield, contact.sideways.yield};
    // The speeds as they would be without the tyre's present impulse, so that it can be solved
    // afresh.
    const Vec2 unheld = Vec2{speedOf(contact.forward), speedOf(contact.sideways)} -
                        yield * Vec2{contact.forward.impulse, contact.sideways.impulse};

    // Locked, if the brake can hold it; otherwise turning against the brake.
    Vec2 impulse = -unheld / (yield + contact.compliance);
    // The angular impulse the brake must supply to keep the wheel from turning, given what the
    // ground already supplies.
    const float needed = contact.inertia * contact.freeSpin -
                         radius * std::clamp(impulse.x, -contact.limit.x, contact.limit.x);
    if (std::abs(needed) > brake) {
        const float tread = (contact.freeSpin - sign(needed) * brake / contact.inertia) * radius;
        // The wheel's own inertia joins the divisor, because the impulse that moves the body also
        // changes the tread's speed.
        impulse.x = (tread - unheld.x) / (yield.x + radius * radius / contact.inertia + contact.compliance.x);
    }
    // Keeps both directions within one ellipse: 0.9 and 1.2 of their limits have length 1.5 and
    // shrink to 0.6 and 0.8.
    impulse /= std::max(length(impulse / contact.limit), 1.f);
    setImpulse(contact.forward, impulse.x);
    setImpulse(contact.sideways, impulse.y);
}

void WheelSolver::advance() {
    const btRigidBody& rigid = body_.rigid;
    const Vec3 force = fromBullet(rigid.getTotalForce()) + body_.jointForce;
    const btVector3 torque = rigid.getTotalTorque() + toBullet(body_.jointTorque);
    // Loads are read before gravity acts, so that a standing body's dampers see no motion.
    for (Contact& contact : contacts_) carry(contact);
    velocity_ += force * (h * rigid.getInvMass());
    spin_ += fromBullet(rigid.getInvInertiaTensorWorld() * torque) * h;

    for (Contact& contact : contacts_) {
        // Zeroed directly and not through `setImpulse`, since the last sub-step's impulses have
        // acted and must stay in the motion and the totals. Tyres then start from their last
        // impulses, which brings two passes closer to the answer.
        for (Push* push : {&contact.spring, &contact.stop, &contact.forward, &contact.sideways})
            push->impulse = 0;
        setImpulse(contact.spring, contact.hit->force * h);
        setImpulse(contact.forward, contact.wheel->tyreImpulse_.x);
        setImpulse(contact.sideways, contact.wheel->tyreImpulse_.y);
    }
    // Each impulse changes the speeds at the other contacts, so one pass would leave the earlier
    // ones out of date.
    for (int pass = 0; pass < 2; ++pass)
        for (Contact& contact : contacts_) {
            holdAtStop(contact);
            grip(contact);
        }
    for (Contact& contact : contacts_) {
        WheelCollider& wheel = *contact.wheel;
        wheel.tyreImpulse_ = {contact.forward.impulse, contact.sideways.impulse};
        wheel.spin_ = moveTowards(contact.freeSpin - wheel.radius * contact.forward.impulse / contact.inertia,
                                  0, h * wheel.brakeTorque / contact.inertia);
        // Follows the spring by its speed instead of casting another ray.
        contact.compression -= h * speedOf(contact.spring) / contact.slant;
    }
}

void WheelSolver::finish(Contact& contact) {
    WheelCollider& wheel = *contact.wheel;
    const Vec2 slip = slipOf(contact);
    contact.hit->forwardSlip = slip.x;
    contact.hit->sidewaysSlip = slip.y;
    wheel.compression_ = std::clamp(contact.compression, 0.f, wheel.suspensionDistance);

    Vec3 force, torque;
    for (const Push* push : {&contact.spring, &contact.stop, &contact.forward, &contact.sideways}) {
        // Spread over the whole step, this force gives the same impulse as the sub-steps did
        // together.
        force += push->direction * (push->total / physicsStep);
        torque += push->lever * (push->total / physicsStep);
    }
    body_.rigid.applyCentralForce(toBullet(force));
    body_.rigid.applyTorque(toBullet(torque));
    // The cap follows the ground body's mass, so a 1 kg prop gets at most 400 N.
    if (RigidBody* ground = contact.ground ? &contact.ground->owner : nullptr)
        ground->addForceAtPosition(clampLength(-force, ground->mass * mostGroundAcceleration),
                                   contact.hit->point);
}

void WheelSolver::solve() {
    for (WheelCollider* wheel : body_.wheels)
        wheel->guard([&] {
            if (isUsable(*wheel)) return findGround(*wheel);
            wheel->hit_ = {};
            // Cleared before throwing, so that no later use of the wheel takes in a bad torque or
            // angle.
            wheel->motorTorque = wheel->brakeTorque = wheel->steerAngle = 0;
            throw std::runtime_error("refused a torque, angle or grip that is not finite");
        });
    if (!body_.dynamic()) {
        // A body that is carried along still rests on its springs and turns its wheels.
        for (const Contact& contact : contacts_) {
            WheelCollider& wheel = *contact.wheel;
            wheel.compression_ = std::min(contact.compression, wheel.suspensionDistance);
            // Rolls without slipping: the tread matches the ground's passing speed.
            wheel.spin_ = speedOf(contact.forward) / wheel.radius;
        }
    } else {
        for (int i = 0; i < wheelSubSteps; ++i) advance();
        for (Contact& contact : contacts_) finish(contact);
    }
    for (WheelCollider* wheel : body_.wheels) {
        // Grounded wheels skip this loop, as their spin was settled above.
        for (int i = 0; i < wheelSubSteps && !wheel->hit_; ++i) {
            const float inertia = dampedInertiaOf(*wheel);
            wheel->spin_ = moveTowards((inertiaOf(*wheel) * wheel->spin_ + h * wheel->motorTorque) / inertia,
                                       0, h * wheel->brakeTorque / inertia);
        }
        // Wrapped to one turn, so the angle does not lose precision as the wheel rolls on.
        wheel->turn_ = repeat(wheel->turn_ + wheel->spin_ * physicsStep, 2 * pi);
    }
}

}  // namespace vesk::physics
