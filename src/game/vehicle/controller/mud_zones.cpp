/*
 * Lets trigger zones alter the dirt entry of the shared ground table and the drag of cars. The
 * spheres report to one `MudVisits` for the whole game, which remembers what to put back, because
 * a car's colliders enter and leave overlapping spheres one at a time. `changeGripDamp` bypasses
 * that list and writes its values straight into the table.
 */
#include "game/vehicle/controller/mud_zones.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game.h"
#include "game/vehicle/controller/ground_materials.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {
namespace {

/// Each car collider in each sphere, oldest first. Spheres overlap, and a car has several colliders.
class MudVisits {
public:
    explicit MudVisits(Game& game) : grounds_(game.shared<KVT_GroundMaterials>()) {}

    void begin(const MudeShpere& sphere, const Collider& collider, RigidBody& car, float levelDepth) {
        // A car already in the mud carries a sphere's drag, so its own is copied from its earlier
        // visit. Otherwise the second collider to enter would record the mud's drag as the car's,
        // and the car would keep it after leaving.
        const auto earlier = std::ranges::find(visits_, Ref(car), &Visit::car);
        visits_.push_back(
            {&sphere, &collider, car, earlier == visits_.end() ? car.drag : earlier->ownDrag, levelDepth});
        apply();
    }

    /// With no collider, all of that sphere's.
    void end(const MudeShpere& sphere, const Collider* collider) {
        std::erase_if(visits_, [&](const Visit& visit) {
            // Visits of cars that no longer exist go too, whichever sphere is ending.
            if (visit.car && (visit.sphere != &sphere || (collider && visit.collider != collider)))
                return false;
            if (visit.car) visit.car->drag = visit.ownDrag;
            grounds_.SetGlubina(ground::dirt, visit.levelDepth);
            return true;
        });
        // The erased visits have just put back the plain values, so those that remain must be
        // applied again after them.
        apply();
    }

private:
    struct Visit {
        const MudeShpere* sphere;
        const Collider* collider;
        Ref<RigidBody> car;
        float ownDrag, levelDepth;
    };

    // Later visits overwrite earlier ones, so the newest sphere wins and nothing adds up: two
    // colliders in a sphere of 0.1 over a level depth of 0.2 still give 0.3.
    void apply() {
        for (const Visit& visit : visits_) {
            if (!visit.car) continue;
            visit.car->drag = visit.sphere->drag;
            grounds_.SetGlubina(ground::dirt, visit.levelDepth + visit.sphere->glubinaDirt);
        }
    }

    KVT_GroundMaterials& grounds_;
    std::vector<Visit> visits_;
};

bool isBodywork(const Collider& collider) {
    return collider.node().name().find("Collider") != std::string::npos;
}

}  // namespace

void MudeShpere::onStart() {
    // Read at the start, not on entry, when another sphere may already have deepened the value.
    tempGlubinaDirt_ = game().shared<KVT_GroundMaterials>().frictions.at(ground::dirt).glubina;
}

// Visits point to their sphere and `apply` reads through them, so none is left behind.
void MudeShpere::onDisable() { game().shared<MudVisits>().end(*this, nullptr); }

void MudeShpere::splash() {
    // Each of a car's colliders reports, and one splash serves them all.
    if (const auto sound = node().get<AudioSource>(); sound && !sound->isPlaying()) sound->play();
}

void MudeShpere::onTriggerEnter(Collider& other) {
    splash();
    const Ref<RigidBody> car = other.node().root().get<RigidBody>();
    if (!car || !isBodywork(other) || !live()) return;
    KVT_SceneManager::Instance(game()).SetToTPS();
    game().shared<MudVisits>().begin(*this, other, *car, tempGlubinaDirt_);
}

void MudeShpere::onTriggerExit(Collider& other) {
    splash();
    game().shared<MudVisits>().end(*this, &other);
}

void changeGripDamp::setMud(float grip, float depth, float damp) {
    KVT_GroundMaterials& grounds = game().shared<KVT_GroundMaterials>();
    grounds.SetForwardStiffness(ground::dirt, grip);
    grounds.SetSidewaysStiffness(ground::dirt, grip * 2);
    grounds.SetGlubina(ground::dirt, depth);
    grounds.SetDamp(ground::dirt, damp);
}

}  // namespace vesk
