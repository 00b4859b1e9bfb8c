/*
 * Links the knob of the manual lever to the car's gearbox. A spot moves the knob when a finger
 * arrives, the knob reads its position from the name of its new place, and its late update passes
 * a changed position to the car.
 */
#include "game/vehicle/controls/gear_lever.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/ui/element.h"
#include "game/vehicle/controller/vehicle_manager.h"

namespace vesk {

void ManualGearShift::moveTo(Node& place) {
    node().setParent(place, false);
    // A name that is no number counts as neutral.
    peredacha = parseNumber<int>(place.name()).value_or(0);
}

void ManualGearShift::onStart() {
    const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle;
    const int position = !car || car->NGear ? 0 : car->direction < 0 ? -1 : car->currentGear + 1;
    // Places start at reverse, hence the shift by one: gear index 0 is position 1 and place 2. A
    // gear beyond the last place uses the last.
    moveTo(*poloshenie.at(std::min<std::size_t>(position + 1, poloshenie.size() - 1)));
    // Marks the position as taken, so that the start does not shift the car.
    tempgear_ = peredacha;
}

void ManualGearShift::onLateUpdate() {
    const auto car = KVT_SceneManager::Instance(game()).activePlayerVehicle;
    // Without a car the exchange is not reached, and the move stays pending.
    if (!car || std::exchange(tempgear_, peredacha) == peredacha) return;
    if (peredacha < -1 || peredacha + 1 >= std::ssize(poloshenie)) return;
    car->NGear = peredacha == 0;
    car->ChangeGear(peredacha > 0 ? peredacha - 1 : peredacha);
}

void ManualGears::onUpdate() {
    const auto fingers = game().shared<Input>().pointers();
    const auto onSpot = [&](const Pointer& finger) { return frameOf(node()).covers(finger.position); };
    const auto finger = std::ranges::find_if(fingers, onSpot);
    const bool touched = finger != fingers.end();
    const bool touchedBefore = std::exchange(touched_, touched);
    if (touched && !touchedBefore) kpp->moveTo(*kppNewPlace);
    // The knob springs back only if it is still here, not if another spot has drawn it away.
    if (!touched && touchedBefore && NeutralPlace && kpp->node().parent() == kppNewPlace)
        kpp->moveTo(*NeutralPlace);
}

}  // namespace vesk
