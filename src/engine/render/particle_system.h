#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace vesk {

/// Throws particles along its node's forward axis. A pair of numbers is a range to draw from.
///
/// Only births are recorded, and each flight is worked out when it is drawn, so an unseen system costs next
/// to nothing. The default material is a soft lit puff; `engine/spark` glows and `engine/clod` is solid.
class ParticleSystem final : public Renderer {
public:
    enum class Facing { Billboard, Horizontal, Vertical, Stretched };

    bool emitting = true;  ///< switches `rate` and `ratePerMetre`
    float rate = 10;       ///< a second
    float ratePerMetre = 0;
    int burst = 0;       ///< at once, when it starts to play
    float duration = 0;  ///< seconds after which it stops; 0 for never
    bool playOnEnable = true;
    int maxParticles = 200;

    Vec2 lifetime{1};           ///< seconds
    Vec2 speed{1};              ///< m/s
    Vec2 size{0.5f};            ///< metres across
    Vec2 spin;                  ///< degrees a second
    float spread = 20;          ///< degrees from the axis; 180 is all round
    Vec3 area;                  ///< the size of the box in which they are born
    float inheritVelocity = 0;  ///< share of the node's own
    float gravity = 0;          ///< m/s² downwards; smoke has less than 0
    float drag = 0;             ///< a second
    bool worldSpace = true;     ///< otherwise they move with the node

    Color color;                    ///< at birth; changing it leaves the living as they are
    std::optional<Color> endColor;  ///< at death
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0, 0}, {0.1f, 1}, {1, 0}}};
    Facing facing = Facing::Billboard;
    float stretch = 0.05f;  ///< seconds of flight that a stretched one covers

    void play();
    void stop() { playing_ = false; }  ///< the living fly on
    void clear() { particles_.clear(); }
    void emit(int count);
    bool playing() const {
        return (playing_ && live()) || !particles_.empty();
    }  ///< also while any are alive
    std::size_t count() const { return particles_.size(); }

    DERIVED_COMPONENT(ParticleSystem, Renderer,
                      FIELDS(emitting, rate, ratePerMetre, burst, duration, playOnEnable, maxParticles,
                             lifetime, speed, size, spin, spread, area, inheritVelocity, gravity, drag,
                             worldSpace, color, endColor, sizeOverLife, alphaOverLife, facing, stretch),
                      OPERATIONS(play, stop, clear, emit))

    void submit(DrawList& list) override;

private:
    struct Particle {
        double birth;
        float lifetime, size, angle, spin;
        Vec3 origin, velocity;
        Color color;
    };
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    Asset<Material> defaultMaterial() const override;
    void bear(float secondsAgo);
    void addParticle(const Particle& particle, const DrawList& list, const Texture::Outline& outline);

    std::deque<Particle> particles_;
    Random random_;  // its own, so that effects never change the course of a run
    bool playing_ = false, burstDue_ = false;
    float played_ = 0, owed_ = 0;
    std::optional<Vec3> lastPosition_;
    Vec3 nodeVelocity_;
    Mesh shapes_;  // every particle of the last picture
};

}  // namespace vesk
