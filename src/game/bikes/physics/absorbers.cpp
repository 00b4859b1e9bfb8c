/*
 * Moves the visible suspension after the bodies in each late update. An `AngularAbsorber` turns
 * its node along its body and then signals its listeners; when enabled it also tells its `Spring`
 * what the two ends ride on. The `Spring` needs that call of `SetParent` before its first late
 * update, or it switches itself off.
 */
#include "game/bikes/physics/absorbers.h"

#include "game/bikes/physics/vector_operator.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk {

bool AngularAbsorber::Parameters::operator==(const Parameters& other) const {
    // The name is left out, so two sets with the same numbers are equal under different names.
    return torque == other.torque && damper == other.damper && limit == other.limit && mass == other.mass;
}

void AngularAbsorber::onEnable() {
    root = &vehicleRoot(node());
    springDetail = body ? body->node().get<Spring>() : Ref<Spring>();
    // Flips the up hint for `lookAt`, so that an arm mounted upside down is not rolled over by the
    // first late update.
    upDirection = dot(node().up(), root->up()) >= 0 ? 1.f : -1.f;
    if (!springDetail || !connectedBody) return;
    // A front arm's coil turns with the handlebar.
    const Ref<Steering> bar = node().getInParents<Steering>();
    springDetail->SetParent(bar ? Ref<Node>(&bar->node()) : root, &node());
}

void AngularAbsorber::onLateUpdate() {
    if (!connectedBody) return;
    node().lookAt(node().position() + body->node().forward(), upDirection * root->up());
    CallUpdate();
}

void Spring::onStart() {
    if (!complete()) return setEnabled(false);
    // The pose at the start is the coil's rest: later stretches are measured against this scale
    // and distance.
    springStartScale = spring->localScale();
    detailsStartDistance = distance(downPivot->position(), upPivot->position());
}

void Spring::SetParent(Ref<Node> upDetailParent, Ref<Node> downParent) {
    if (!complete() || !upDetailParent) return setEnabled(false);
    springUpDetail->setParent(upDetailParent);
    springDownDetail->setParent(upDetailParent);
    downDetailParent = downParent;
    if (!downDetailParent) return setEnabled(false);
    // Fixes the lower end to the spot on `downParent` where it stands at this moment. Its node
    // hangs under the upper parent, so `onLateUpdate` has to carry it along.
    localPosition = VectorOperator::getLocalPosition(*downDetailParent, springDownDetail->position());
}

void Spring::onLateUpdate() {
    if (!downDetailParent) return setEnabled(false);
    // Must come before the two `lookAt` calls, which aim along the line between the ends.
    springDownDetail->setPosition(VectorOperator::getWordPosition(*downDetailParent, localPosition));
    springDownDetail->lookAt(springUpDetail->position());
    springUpDetail->lookAt(springDownDetail->position());
    // With mounts 0.4 m apart at the start and 0.3 m now, this is 0.75 and the coil shrinks to
    // three quarters along its z.
    const float stretch = distance(downPivot->position(), upPivot->position()) / detailsStartDistance;
    spring->setLocalScale({springStartScale.x, springStartScale.y, springStartScale.z * stretch});
}

void Spring::TryToSet(Node& absorber) {
    absorber.visit([&](Node& each) {
        // "Spring" is tested last, so a name like "SpringUpDetail" still counts as the upper
        // detail. If several nodes match a part, the last one visited is kept.
        const auto has = [&](std::string_view part) { return each.name().find(part) != std::string::npos; };
        if (has("DownDetail"))
            springDownDetail = &each;
        else if (has("UpDetail"))
            springUpDetail = &each;
        else if (has("DownPivot"))
            downPivot = &each;
        else if (has("UpPivot"))
            upPivot = &each;
        else if (has("Spring"))
            spring = &each;
    });
}

void Spring::TryToSetFromEditorWindow(Ref<Node> downDetail, Ref<Node> upDetail, Ref<Node> down, Ref<Node> up,
                                      Ref<Node> coil) {
    springDownDetail = downDetail;
    springUpDetail = upDetail;
    downPivot = down;
    upPivot = up;
    spring = coil;
}

}  // namespace vesk
