#include "game/minigames/online/drag_finishes.h"

#include "engine/physics/collider.h"
#include "game/common/music.h"
#include "game/common/tags.h"

namespace vesk {
namespace {

bool isCar(const Collider& collider) { return isPlayers(collider) || belongsTo(collider, "Opponent"); }

/// How far a car has come, in metres along the way from the start to the line.
float progress(const Node& car, const Node& start, const Node& line) {
    const Vec3 way = normalized(flat(line.position() - start.position()));
    return dot(car.position() - start.position(), way);
}

}  // namespace

void FinishDragOnline::onTriggerEnter(Collider& other) {
    const Ref<BoxCollider> trigger = node().get<BoxCollider>();
    if (!trigger->enabled() || !isCar(other) || finished()) return;
    trigger->setEnabled(false);
    const Ref<PhotonView> view = other.node().root().get<PhotonView>();
    finish(Line::Online, view && view->IsMine());
    if (const auto network = PhotonNetworkScene::of(scene()))
        network->Instantiate("FinishedOnline", Vec3(0), Quat(1, 0, 0, 0));
}

void FinishDragOnline::Pdisconnected() { finish(Line::Online, true); }

void FinishDragOnline::closedElsewhere() {
    node().get<BoxCollider>()->setEnabled(false);
    if (!finished()) finish(Line::Online, playerAhead());
}

bool FinishDragOnline::playerAhead() const {
    const Ref<Node> player = scene().findTagged("Player"), opponent = scene().findTagged("Opponent");
    const Ref<Node> start = GM ? GM->SpawnPoint : nullptr;
    if (!player || !opponent || !start) return !opponent && player;
    return progress(*player, *start, node()) > progress(*opponent, *start, node());
}

void FinishDragOnline::OnPhotonSerializeView(PhotonStream& stream) {
    const Ref<BoxCollider> trigger = node().get<BoxCollider>();
    if (stream.IsWriting()) return stream.SendNext(trigger->enabled());
    bool open = true;
    stream.ReceiveNext(open);
    if (stream.ok() && !open && trigger->enabled()) closedElsewhere();
}

void finishedTrueOnline::onStart() {
    if (const auto line = scene().findTagged<FinishDragOnline>("FinishLine")) line->closedElsewhere();
    after(staying, [this] {
        RoomClient& rooms = game().shared<RoomClient>();
        if (rooms.connected()) rooms.disconnect();
    });
}

void finishedTrueOnline::OnPhotonSerializeView(PhotonStream& stream) {
    if (stream.IsWriting()) return stream.SendNext(test);
    bool heard = false;
    stream.ReceiveNext(heard);
    if (stream.ok()) test = heard;
}

void FinishEnterMG6ofl::onTriggerEnter(Collider& other) {
    const Ref<BoxCollider> trigger = node().get<BoxCollider>();
    if (!trigger->enabled() || !isCar(other) || finished()) return;
    trigger->setEnabled(false);
    playFinishMusic(game());
    finish(Line::Offline, isPlayers(other));
}

}  // namespace vesk
