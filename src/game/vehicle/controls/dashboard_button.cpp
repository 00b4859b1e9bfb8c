/*
 * Carries out what a button of the driving canvas stands for, chosen by its type. A click first
 * handles a restart, then acts on the player's car, then on the scene, and last redraws the button
 * from the state that results. Each type has its case in one of these steps, and the others pass
 * over it. The gear slider comes in through its own method, and its stop is set from the car
 * whenever it is enabled.
 */
#include "game/vehicle/controls/dashboard_button.h"

#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/common/level_rules.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_change.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/vehicle_settings.h"

namespace vesk {
namespace {

using enum KVT_UIDashboardButton::ButtonType;
using Side = KVT_CarControllerV3::IndicatorsOn;

// The order gives the slider's values 0, 1 and 2.
enum GearStop { neutralStop, reverseStop, driveStop };

}  // namespace

Ref<KVT_CarControllerV3> KVT_UIDashboardButton::playersCar() const {
    return KVT_SceneManager::Instance(game()).activePlayerVehicle;
}

void KVT_UIDashboardButton::onEnable() {
    const auto car = playersCar();
    if (!car) return;
    refreshLook(*car);
    if (_buttonType != Gear) return;
    // Neutral is asked first, as the direction says nothing about it. The stop is stored before
    // the slider is moved, so a ChangeGear call with that same stop has no effect.
    gearDirection = car->NGear ? neutralStop : car->direction < 0 ? reverseStop : driveStop;
    node().get<Slider>()->value = static_cast<float>(gearDirection);
}

void KVT_UIDashboardButton::OnClicked() {
    // Stands before the car is looked up, so a restart works without one.
    if (_buttonType == RestartLevel || _buttonType == RestartHard)
        changeScene(game(), scene().name(), node());
    const auto car = playersCar();
    if (!car) return;
    workCar(*car);
    workScene();
    refreshLook(*car);
}

// One pointer serves both the toggle on a click and the tint afterwards; null means that the
// button is not a driving aid.
bool* KVT_UIDashboardButton::switchOf(KVT_CarControllerV3& car) const {
    switch (_buttonType) {
        case ABS: return &car.ABS;
        case ESP: return &car.ESP;
        case TCS: return &car.TCS;
        case SH: return &car.steeringHelper;
        default: return nullptr;
    }
}

void KVT_UIDashboardButton::workCar(KVT_CarControllerV3& car) {
    // A second press of the same indicator turns it off, while another one replaces it.
    const auto indicate = [&](Side side) { car.indicatorsOn = car.indicatorsOn == side ? Side::Off : side; };
    if (bool* aid = switchOf(car)) *aid = !*aid;
    switch (_buttonType) {
        case Start: return car.KillOrStartEngine();
        case LeftIndicator: return indicate(Side::Left);
        case RightIndicator: return indicate(Side::Right);
        case HazardLights: return indicate(Side::All);
        case GearUp: return car.GearShiftUp();
        case GearDown: return car.GearShiftDown();
        case Headlights: {
            // Presses go from off to low beam, to both beams, and back to off. The high beam is
            // set first because it needs the old state of the low beam; the other way round, the
            // first press would light both.
            const bool high = car.highBeamHeadLightsOn;
            car.highBeamHeadLightsOn = !high && car.lowBeamHeadLightsOn;
            car.lowBeamHeadLightsOn = !high;
            return;
        }
        default: return;
    }
}

void KVT_UIDashboardButton::workScene() {
    KVT_SceneManager& manager = KVT_SceneManager::Instance(game());
    const float slow = game().shared<KVT_Settings>().slowMotionScale;
    switch (_buttonType) {
        case Low: game().shared<Screen>().quality = 1; break;
        case Med: game().shared<Screen>().quality = 3; break;
        case High: game().shared<Screen>().quality = 5; break;
        // Any scale other than the slow one becomes slow, and the way back is to 1, not to an
        // earlier scale.
        case SlowMo: clock().timeScale = clock().timeScale == slow ? 1 : slow; break;
        case ButtonType::Record: manager.recorder->Record(); break;
        case Replay: manager.recorder->Play(); break;
        case Neutral: manager.recorder->Stop(); break;
        case ChangeCamera: manager.ChangeCamera(); break;
        case Settings: changeScene(game(), prefs().getString(pref::sceneToLoad)); break;
        default: break;
    }
}

void KVT_UIDashboardButton::refreshLook(KVT_CarControllerV3& car) {
    const bool* aid = switchOf(car);
    const auto image = node().get<Image>();
    // Only the aids and the headlights show a state; other buttons keep their own colour.
    if (!image || (!aid && _buttonType != Headlights)) return;
    const float tint = (aid ? *aid : car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn) ? 1 : 0.25f;
    image->color = {tint, tint, tint, image->color.a};
}

void KVT_UIDashboardButton::ChangeGear(float stop) {
    const auto car = playersCar();
    // Without a car the stored stop stays as it was. With one, a stop that rounds to the stored
    // value ends here, so the car is not shifted again.
    if (!car || std::exchange(gearDirection, roundToInt(stop)) == roundToInt(stop)) return;
    car->semiAutomaticGear = true;
    car->NGear = gearDirection == neutralStop;
    // Drive starts from gear index 0 and reverse is -1; neutral only sets the flag.
    if (!car->NGear) car->ChangeGear(gearDirection == reverseStop ? -1 : 0);
}

void DestroyCameraButton::onEnable() {
    const auto camera = scene().find<KVT_Camera>();
    const auto rules = scene().find<LevelRules>();
    if ((camera && camera->alwaysCinema) || (rules && rules->online) || scene().name() == scenes::miniGame(6))
        node().destroy();
}

}  // namespace vesk
