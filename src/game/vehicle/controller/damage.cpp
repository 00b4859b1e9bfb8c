// What a crash does to the car.
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/body/dents.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/controller/test_keys.h"
#include "game/vehicle/controller/vehicle_manager.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

constexpr float rolledOverSeconds = 3;
/// The first crash clips are for these grounds, in this order.
constexpr std::array crashGrounds{"KVTDirtPhysics", "KVTHardSandPhysics", "KVTGrassPhysics", "KVTSandPhysics",
                                  "KVTHardDarkSandPhysics"};

}  // namespace

// Contacts must not be empty, since the sparks and the damage both read the first one. With the
// engine off, a crash has no effect here, not even a sound.
void KVT_CarControllerV3::onCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty() || length(collision.relativeVelocity) < minimumCollisionForce ||
        !engineRunning)
        return;
    if (KVT_SceneManager::Instance(game()).activePlayerVehicle.get() == this)
        game().shared<CarEvents>().OnKVTPlayerCollision(*this, collision);
    if (useDamage && isPlayers() && damageFilter.has(collision.node().layer)) {
        throwSparks(collision.contacts.front().point);
        takeDamage(collision);
    }
    playCrash(collision);
}

void KVT_CarControllerV3::throwSparks(Vec3 point) {
    if (!settings_->contactParticles) return;
    // The emitters are made at the first crash that needs them and reused afterwards.
    if (allContactParticles->children().empty())
        for (int i = 0; i < maximumContactSparkle; ++i)
            scene().instantiate(*settings_->contactParticles, {allContactParticles});
    // The emitters take turns: all those before the first that is still throwing start again here.
    for (Node* emitter : allContactParticles->children()) {
        ParticleSystem& sparks = *emitter->getInChildren<ParticleSystem>();
        // If the first emitter is still throwing, this crash adds no sparks; if none is, they all
        // start at the same point.
        if (sparks.playing()) return;
        sparks.node().setPosition(point);
        sparks.play();
    }
}

void KVT_CarControllerV3::takeDamage(const Collision& collision) {
    // A landing on the floor of the car does no harm, and a glancing blow little.
    const Vec3 normal = collision.contacts.front().normal;
    // A contact whose normal lies along the car's up axis scales the velocity to 0, and a wall
    // square to it leaves it whole; a normal at 60 degrees to that axis leaves half.
    const Vec3 sideways = collision.relativeVelocity * (1 - std::abs(dot(node().up(), normal)));
    // Only the part along the normal counts: a speed of 10 at 30 degrees to a wall gives 5. This
    // reduced value has to pass the minimum again, although the raw speed already did.
    const float impact = std::abs(dot(normal, sideways));
    if (impact < minimumCollisionForce) return;

    povrezdenie += impact;
    const bool caught = isCarChase && collision.node().root().tag() == "Opponent";
    // Damage 30 of stamina 120 stores 25, and more damage than stamina stores over 100. Testing
    // stamina first avoids dividing by zero, and the cap keeps the float within the range of int,
    // outside which the cast is undefined.
    prefs().setInt(pref::damagePercent, caught || stamina <= 0
                                            ? 100
                                            : static_cast<int>(std::min(povrezdenie / stamina * 100, 1e6f)));
    scene().instantiate("CanvasDamage");
    if (const auto dents = node().get<Dents>()) dents->DeformMesh(collision, normalized(sideways) * impact);
    // Strictly more than stamina is needed: damage exactly equal to it stores 100 percent but does
    // not end the drive.
    if (caught || povrezdenie > stamina) start(VZR(true));
}

void KVT_CarControllerV3::playCrash(const Collision& collision) {
    const auto& clips = settings_->crashClips;
    if (clips.empty()) return;
    const auto isHit = [&](const char* ground) {
        return collision.collider.material == resources().get<PhysicMaterial>(ground);
    };
    const int count = static_cast<int>(clips.size());
    // The position in crashGrounds doubles as the clip's index, so the order of both lists must
    // match. Other materials draw from the clips after those.
    int clip = static_cast<int>(std::ranges::find_if(crashGrounds, isHit) - crashGrounds.begin());
    if (clip == std::ssize(crashGrounds)) clip = random().range(clip, count);
    // The minimum guards against a short list: with 3 clips, the fourth ground plays the last one.
    playSoundOn(node(), "Crash Sound AudioSource", clips[std::min(clip, count - 1)],
                {5, 20, settings_->maxCrashSoundVolume});
}

void KVT_CarControllerV3::updateDamage() {
    if (isPlayers() && testKeyPressed(game(), Key::I)) start(VZR(true));
    if (isPlayers() && testKeyPressed(game(), Key::O)) {
        throwDriver(node().position() - node().right() * 1.5f);
        showGaugesOnly(scene());
    }

    if (exploded || speed >= 5 || rigid->isKinematic || !settings_->autoReset) return;
    // Euler angles may run from 0 to 360, and deltaAngle folds them: 350 counts as a lean of 10,
    // not as a car on its roof.
    if (std::abs(deltaAngle(0, node().eulerAngles().z)) > 60) resetTime += dt();
    if (resetTime > rolledOverSeconds) start(VZR(scene().findTagged("PlayerCamera").get() != nullptr));
}

}  // namespace vesk
