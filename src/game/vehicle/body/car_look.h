#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace vesk {

/// A car's look: its own materials, and the measures that the camera, the wheels and the damage read.
class CradodyMaterial final : public Component {
public:
    float TPSHeight = 1.86f, TPSDistance = 8;  ///< m, of the following camera
    float staminaPower = 20;                   ///< how much crash damage the car takes
    float tyreWidth = 0.325f;                  ///< m, of its tracks
    Ref<Node> Interior, Exterior;              ///< with no interior, the exterior serves every view
    Ref<Node> VolniPosition;                   ///< the wake in water
    Ref<ParticleSystem> hull;                  ///< the wake's spray
    Ref<MeshRenderer> meshDr;                  ///< the driver; the whole figure shares its material
    Asset<Texture> textureOpp;                 ///< the livery it wears as an opponent
    Ref<MeshRenderer> meshCar, meshCarInter;
    int bodyColorInernalNumber = 0;  ///< the paint's slot in `meshCarInter`
    // Slots in `meshCar`. "pered" is the front and "Zad" the rear.
    int bodyColorNumber = 0, GlassNumber = 0, GlassperedNumber = 0, GlassZadNumber = 0;
    int ChromeNumber = 0, PlasticNumber = 0;
    Ref<MeshRenderer> meshWhell1, meshWhell2, meshWhell3, meshWhell4;

    // This car's own, from its creation on.
    Asset<Material> meshDriver, materialWheels, materialCarpaint, materialChrome, materialPlastic;
    Asset<Material> materialGlass, materialGlasspered, materialGlassZad;

    COMPONENT(CradodyMaterial,
              FIELDS(TPSHeight, TPSDistance, staminaPower, tyreWidth, Interior, Exterior, VolniPosition, hull,
                     meshDr, textureOpp, meshCar, meshCarInter, bodyColorInernalNumber, bodyColorNumber,
                     GlassNumber, GlassperedNumber, GlassZadNumber, ChromeNumber, PlasticNumber, meshWhell1,
                     meshWhell2, meshWhell3, meshWhell4))

private:
    void onCreate() override;
    std::size_t checkedSlot(const MeshRenderer& renderer, int slot, std::string_view field) const;
};

}  // namespace vesk
