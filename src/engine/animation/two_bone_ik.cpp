/*
 * Bends a two-bone limb by the law of cosines: the three lengths give the place of the middle
 * joint, and each bone is then turned towards its next point.
 */
#include "engine/animation/two_bone_ik.h"

namespace vesk {
namespace {

/// The bone's roll follows from `side` alone, so it does not drift from one frame to the next.
void aim(Node& bone, const Node& end, Vec3 point, Vec3 side) {
    // Brings the bone's own direction to its end onto forward first, so the bone may be modelled
    // along another axis.
    const Quat toForward = fromToRotation(bone.directionToLocal(end.position() - bone.position()), axis::forward);
    bone.setRotation(lookRotation(point - bone.position(), side) * toForward);
}

}  // namespace

void TwoBoneChain::reach(Vec3 target, Vec3 hint) const {
    const Vec3 start = root->position();
    const float upper = distance(start, middle->position()), lower = distance(middle->position(), tip->position());
    // With bones of 3 and 2, the reach runs from 1 to 5, so a target 7 away gives a straight limb.
    const float span = std::clamp(distance(start, target), std::abs(upper - lower), upper + lower);
    const Vec3 along = normalized(target - start);
    if (span < 1e-4f || along == Vec3(0)) return;

    Vec3 side = normalized(projectOnPlane(hint - start, along));
    // A hint on the line to the target gives no direction to bend in, so a perpendicular one is
    // picked.
    if (side == Vec3(0)) side = lookRotation(along) * axis::up;
    // Bones of 3 and 4 with a span of 5 put the joint 1.8 along the line and 2.4 out from it.
    const float ahead = (span * span + upper * upper - lower * lower) / (2 * span);
    const float out = std::sqrt(std::max(upper * upper - ahead * ahead, 0.f));
    aim(*root, *middle, start + along * ahead + side * out, side);
    // The root goes first, since turning it moves the middle node whose position is read here.
    aim(*middle, *tip, start + along * span, side);
}

}  // namespace vesk
