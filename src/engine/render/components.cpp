/*
 * Makes the render module's components and resources known to a game. Component types go to the
 * registry, while sprites and textures get maker functions and materials and instances are defined
 * as records, each kind under its own name.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/terrain.h"
#include "engine/render/water.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerRender(Game& game) {
    // FlatRenderer is abstract, so its concrete types stand here instead.
    game.registry()
        .add<Camera, Light, Atmosphere, MeshRenderer, InstancedRenderer, Terrain, Water, ParticleSystem,
             LineRenderer, SpriteRenderer, TextMesh>();
    game.resources.define<Sprite>("sprites", makeSprite);
    game.resources.define<Texture>("textures", makeTexture);
    defineRecord<Material>(game.resources, "materials");
    defineRecord<Instances>(game.resources, "instances");
}

}  // namespace vesk
