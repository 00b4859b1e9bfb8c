#include "game/bikes/physics/absorbers.h"

#include "game/bikes/physics/vector_operator.h"
#include "game/bikes/physics/vehicle.h"

namespace vesk {

void AngularAbsorber::onEnable() {
    root = &vehicleRoot(node());
    springDetail = body ? body->node().get<Spring>() : Ref<Spring>();
    upDirection = dot(node().up(), root->up()) >= 0 ? 1.f : -1.f;
    if (!springDetail || !connectedBody) return;
    // A front arm's coil turns with the handlebar.
    const Ref<Steering> bar = node().getInParents<Steering>();
    springDetail->SetParent(bar ? Ref<Node>(&bar->node()) : root, &node());
}

void AngularAbsorber::onLateUpdate() {
    if (!connectedBody) return;
    node().lookAt(node().position() + body->node().forward(), upDirection * root->up());
    OnPlaced();
}

void Spring::onStart() {
    if (!complete()) return setEnabled(false);
    springStartScale = spring->localScale();
    detailsStartDistance = distance(downPivot->position(), upPivot->position());
}

void Spring::SetParent(Ref<Node> upDetailParent, Ref<Node> downParent) {
    if (!complete() || !upDetailParent) return setEnabled(false);
    springUpDetail->setParent(upDetailParent);
    springDownDetail->setParent(upDetailParent);
    downDetailParent = downParent;
    if (!downDetailParent) return setEnabled(false);
    localPosition = VectorOperator::getLocalPosition(*downDetailParent, springDownDetail->position());
}

void Spring::onLateUpdate() {
    if (!downDetailParent) return setEnabled(false);
    springDownDetail->setPosition(VectorOperator::getWordPosition(*downDetailParent, localPosition));
    springDownDetail->lookAt(springUpDetail->position());
    springUpDetail->lookAt(springDownDetail->position());
    const float stretch = distance(downPivot->position(), upPivot->position()) / detailsStartDistance;
    spring->setLocalScale({springStartScale.x, springStartScale.y, springStartScale.z * stretch});
}

}  // namespace vesk
