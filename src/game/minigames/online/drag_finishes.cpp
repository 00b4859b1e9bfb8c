#include "game/minigames/online/drag_finishes.h"

#include "engine/physics/collider.h"
#include "game/common/music.h"
#include "game/common/tags.h"

namespace vesk {
namespace {

bool isCar(const Collider& collider) { return isPlayers(collider) || belongsTo(collider, "Opponent"); }

}  // namespace

void FinishDragOnline::onPhysicsStep() {
    if (lightsOut_ < 0 && GM && GM->canStartNow) lightsOut_ = clock().sinceSceneStart();
    // Beaten: the other car's time has gone by here.
    if (theirTime_ && !ownTime_ && raceTime() > *theirTime_) crossAt(raceTime());
}

void FinishDragOnline::onTriggerEnter(Collider& other) {
    const Ref<PhotonView> view = other.node().root().get<PhotonView>();
    // The opponent's car here is only its copy: its own game times it.
    if (!node().get<BoxCollider>()->enabled() || !isCar(other) || !view || !view->IsMine() || ownTime_)
        return;
    crossAt(raceTime());
}

float FinishDragOnline::raceTime() const {
    return lightsOut_ < 0 ? 0 : clock().sinceSceneStart() - lightsOut_;
}

void FinishDragOnline::crossAt(float time) {
    ownTime_ = time;
    node().get<BoxCollider>()->setEnabled(false);
    if (const auto network = PhotonNetworkScene::of(scene()))
        network->Instantiate("FinishedOnline", finishedTrueOnline::placeFor(time), Quat(1, 0, 0, 0));
    finish(Line::Online, std::nullopt);
    judge();
}

void FinishDragOnline::heard(float time, bool theirsOnTie) {
    if (theirTime_ || !std::isfinite(time)) return;
    theirTime_ = std::max(time, 0.f);
    theirsOnTie_ = theirsOnTie;
    if (!ownTime_ && raceTime() > *theirTime_) crossAt(raceTime());
    judge();
}

void FinishDragOnline::judge() {
    if (!ownTime_ || !theirTime_ || settled()) return;
    decide(*ownTime_ < *theirTime_ || (*ownTime_ == *theirTime_ && !theirsOnTie_));
}

void FinishDragOnline::decide(bool won) {
    if (settled()) return;
    if (finished())
        settle(won);
    else
        finish(Line::Online, won);
    after(staying, [this] {
        RoomClient& rooms = game().shared<RoomClient>();
        if (rooms.connected()) rooms.disconnect();
    });
}

void FinishDragOnline::Pdisconnected() { decide(true); }

void FinishDragOnline::OnPhotonSerializeView(PhotonStream& stream) {
    // Whether the line is open still goes out from the room's first player; the markers decide.
    const Ref<BoxCollider> trigger = node().get<BoxCollider>();
    if (stream.IsWriting()) return stream.SendNext(trigger->enabled());
    bool open = true;
    stream.ReceiveNext(open);
}

void finishedTrueOnline::onStart() {
    const Ref<PhotonView> view = node().get<PhotonView>();
    if (!view || view->IsMine()) return;
    const auto line = scene().findTagged<FinishDragOnline>("FinishLine");
    if (line)
        line->heard(node().position().x,
                    view->viewID / rooms::viewsPerActor < game().shared<RoomClient>().actor());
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
