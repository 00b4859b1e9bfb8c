/*
 * Makes the physics components known to a game's registry, and teaches its resources to read shape
 * lists and physic materials.
 */
#include "engine/physics/components.h"

#include "engine/physics/joints.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain_data.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerPhysics(Game& game) {
    game.registry()
        .add<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider,
             SceneryCollider, WheelCollider, FixedJoint, HingeJoint, CharacterJoint, ConfigurableJoint>();
    defineRecord<ShapeList>(game.resources, "shapes");
    game.resources.define<PhysicMaterial>("physic_materials", [](const Data& data, Resources& resources) {
        auto material = std::make_shared<PhysicMaterial>(read<PhysicMaterial>(data, resources));
        // A material without a name takes its file's, less folder and extension, so "stone.json"
        // gives "stone". One whose data has no file stays nameless.
        if (material->name.empty() && data.place().file)
            material->name = std::filesystem::path(*data.place().file).stem();
        return material;
    });
}

}  // namespace vesk
