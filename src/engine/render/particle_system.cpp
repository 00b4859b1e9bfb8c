/*
 * Bears particles in the late update and turns the living into one mesh when a picture is drawn.
 * onLateUpdate() drops the dead first, which makes room under maxParticles, and measures the
 * node's velocity before bear() uses it for births within the frame. submit() rebuilds the mesh
 * for each viewer, because addParticle() fades the shapes by their distance from it and turns most
 * of them towards it.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"

namespace vesk {
namespace {

constexpr float fastestNode = 150;  // m/s; anything faster has been put somewhere else

/// The outline that each particle is drawn in, in its half sizes: a square with its corners cut off,
/// clockwise from the top. The rasterizer shades clear corners as dearly as the rest of a quad.
std::array<Vec2, 8> octagon(float side, float corner) {
    // The corner value bounds |x| + |y|: a side of 1 and a corner of 1.5 give a cut of 0.5. For
    // that side, 2 or more leaves the square whole, and 1 or less makes a diamond.
    const float cut = std::clamp(corner - side, 0.f, side);
    return {{{-cut, side},
             {cut, side},
             {side, cut},
             {side, -cut},
             {cut, -side},
             {-cut, -side},
             {-side, -cut},
             {-side, cut}}};
}

}  // namespace

Asset<Material> ParticleSystem::defaultMaterial() const { return resources().get<Material>("engine/puff"); }

void ParticleSystem::onCreate() { random_ = game().shared<LookSeeds>().nextRandom(); }

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    clear();
    // Otherwise the way moved while disabled would count as speed at the next update.
    lastPosition_.reset();
}

void ParticleSystem::play() {
    // The burst waits for the next late update, and a stop() before then cancels it.
    playing_ = burstDue_ = true;
    played_ = 0;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < std::min(count, maxParticles); ++i) bear(0);
}

void ParticleSystem::onLateUpdate() {
    std::erase_if(particles_,
                  [now = clock().time](const Particle& each) { return now >= each.birth + each.lifetime; });
    if (std::exchange(burstDue_, false) && playing_) emit(burst);
    if (dt() <= 0) return;
    const Vec3 here = node().position();
    nodeVelocity_ = (here - lastPosition_.value_or(here)) / dt();
    if (length(nodeVelocity_) > fastestNode) nodeVelocity_ = {};
    lastPosition_ = here;
    if (!playing_) return;

    if (emitting) owed_ += std::max(rate + ratePerMetre * length(nodeVelocity_), 0.f) * dt();
    // With nothing owed before, a rate of 10 over 0.25 s owes 2.5: 2 are born and 0.5 is carried
    // over. Whole ones beyond maxParticles are dropped, not saved up.
    const int due = static_cast<int>(std::min<float>(owed_, maxParticles));
    owed_ = glm::fract(owed_);
    // Births are spaced over the frame, oldest first: 2 due in 0.25 s are born 0.125 s and 0 s
    // ago.
    for (int i = due; i-- > 0;) bear(dt() * i / due);
    played_ += dt();
    if (duration > 0 && played_ >= duration) stop();
}

void ParticleSystem::bear(float secondsAgo) {
    if (std::ssize(particles_) >= maxParticles) return;
    const auto within = [&](Vec2 range) { return random_.range(range.x, range.y); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone. At 180
    // degrees it runs from -1 to 1, the whole sphere.
    const float ahead = within({std::cos(radians(spread)), 1}), around = within({0, 2 * pi});
    const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - ahead * ahead), ahead);
    Particle born{clock().time - secondsAgo,
                  within(lifetime),
                  within(size),
                  within({0, 360}),
                  within(spin),
                  area * (Vec3{random_.value(), random_.value(), random_.value()} - 0.5f),
                  direction * within(speed),
                  color};
    if (worldSpace) {
        // Moves the birth back to where the node was then: at 20 m/s and 0.1 s ago, 2 m behind.
        born.origin = node().toWorld(born.origin) - nodeVelocity_ * secondsAgo;
        born.velocity = node().directionToWorld(born.velocity) + nodeVelocity_ * inheritVelocity;
    }
    particles_.push_back(born);
}

void ParticleSystem::addParticle(const Particle& particle, const DrawList& list,
                                 const Texture::Outline& outline) {
    const float age = static_cast<float>(clock().time - particle.birth);
    const float life = inverseLerp(0, particle.lifetime, age);

    // Under drag the velocity eases towards that of a steady fall.
    const float resistance = std::max(drag, 0.01f);
    // Here drag balances gravity: 6 m/s² and a drag of 2 give 3 m/s downwards. The least
    // resistance of 0.01 prevents a division by zero.
    const Vec3 fall = axis::up * (-gravity / resistance);
    const Vec3 excess = (worldSpace ? particle.velocity : node().directionToWorld(particle.velocity)) - fall;
    // The share of the excess velocity that is gone by now. expm1 keeps its precision when the
    // exponent is close to 0.
    const float lost = -std::expm1(-resistance * age);
    const Vec3 center = (worldSpace ? particle.origin : node().toWorld(particle.origin)) + fall * age +
                        excess * (lost / resistance);

    const float radius = particle.size * sizeOverLife.evaluate(life) / 2;
    const Vec3 sight = center - list.viewer.position;
    Color shade = lerp(particle.color, endColor.value_or(particle.color), life);
    // One that brushes the lens would fill the screen, which is both ugly and slow.
    shade.a *= alphaOverLife.evaluate(life) * inverseLerp(1.5f * radius, 4 * radius, length(sight));
    if (shade.a < 0.01f) return;

    const Quat turn = angleAxis(particle.angle + particle.spin * age, axis::forward);
    Quat pose = list.viewer.rotation * turn;
    Vec2 half(radius);
    if (facing == Facing::Horizontal) pose = angleAxis(90, axis::right) * turn;
    if (facing == Facing::Vertical) pose = lookRotation(flat(sight));
    if (facing == Facing::Stretched) {
        const Vec3 streak = projectOnPlane(fall + excess * (1 - lost), normalized(sight));
        pose = lookRotation(sight, streak);
        // At 10 m/s across the line of sight, a stretch of 0.05 adds 0.25 m at both ends.
        half.y += length(streak) * stretch / 2;
    }
    const auto first = static_cast<std::uint32_t>(shapes_.vertices.size());
    for (const Vec2& at : octagon(outline.side, outline.corner))
        shapes_.vertices.push_back(
            {center + pose * Vec3(half * at, 0), axis::up, Vec2(1 + at.x, 1 - at.y) / 2.f, shade});
    // A fan of six triangles, clockwise like the corners.
    for (std::uint32_t i = 1; i < 7; ++i)
        shapes_.parts[0].insert(shapes_.parts[0].end(), {first, first + i, first + i + 1});
}

void ParticleSystem::submit(DrawList& list) {
    if (list.viewer.forShadows || particles_.empty()) return;
    shapes_.clear();
    shapes_.parts.resize(1);
    const auto materials = drawnMaterials();
    const Texture* texture = materials.front()->texture.get();
    const Texture::Outline outline = texture ? texture->keptOutline() : Texture::Outline{};
    for (const Particle& particle : particles_) addParticle(particle, list, outline);
    // The corners are already in world space, hence the identity matrix.
    list.add(shapes_, Mat4(1), materials);
}

}  // namespace vesk
