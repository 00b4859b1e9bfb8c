#include "game/minigames/online/drag_finishes.h"

#include "engine/physics/collider.h"
#include "game/common/music.h"
#include "game/common/tags.h"
#include "game/minigames/online/online_manager.h"

namespace vesk {
namespace {

bool isCar(const Collider& collider) { return isPlayers(collider) || belongsTo(collider, "Opponent"); }

}  // namespace

void FinishDragOnline::onStart() {
    const auto manager = scene().find<GameManagerOnline>();
    if (!manager) return;
    // From the start nearer the line, for a rival may have either.
    std::optional<Vec3> way;
    for (const Ref<Node>& start : {manager->SpawnPoint, manager->SpawnPoint2}) {
        const Vec3 each = start ? flat(node().position() - start->position()) : Vec3(0);
        if (start && (!way || length(each) < length(*way))) way = each;
    }
    if (!way) return;
    shortest_ = std::sqrt(2 * length(*way) / hardestStart);
    toward_ = normalize(*way);
}

void FinishDragOnline::onPhysicsStep() {
    if (lightsOut_ < 0 && GM && GM->canStartNow) lightsOut_ = clock().sinceSceneStart();
    watchRival();
    judge();
}

void FinishDragOnline::onTriggerEnter(Collider& other) {
    const Ref<PhotonView> view = other.node().root().get<PhotonView>();
    // The opponent's car here is only its copy: its own game times it.
    if (!node().get<BoxCollider>()->enabled() || !isCar(other) || !view || !view->IsMine() || ownTime_ ||
        lightsOut_ < 0)
        return;
    crossAt(raceTime());
}

/// When the rival's car, as this game shows it, passes the line: a copy may leap over the trigger between two
/// of its states, so its side of the line is what counts. No car gets here sooner than `shortest_`, however
/// it was put here.
void FinishDragOnline::watchRival() {
    if (seen_ || lightsOut_ < 0) return;
    for (const auto& car : scene().findAll<KVT_CarControllerV3>()) {
        const Ref<PhotonView> view = car->node().get<PhotonView>();
        if (!view || view->IsMine()) continue;
        const float beyond = dot(car->node().position() - node().position(), toward_);
        const auto [last, fresh] = beyond_.try_emplace(view->viewID, beyond);
        const bool crossed = !fresh && last->second < 0 && beyond >= 0;
        last->second = beyond;
        if (crossed && raceTime() >= shortest_) seen_ = Sighting{raceTime(), roomsTime()};
    }
}

double FinishDragOnline::roomsTime() const { return game().shared<RoomClient>().seconds(); }

float FinishDragOnline::raceTime() const {
    return lightsOut_ < 0 ? 0 : clock().sinceSceneStart() - lightsOut_;
}

void FinishDragOnline::crossAt(float time) {
    ownTime_ = time;
    crossed_ = roomsTime();
    node().get<BoxCollider>()->setEnabled(false);
    if (const auto network = PhotonNetworkScene::of(scene()))
        network->Instantiate("FinishedOnline", finishedTrueOnline::placeFor(time), Quat(1, 0, 0, 0));
    finish(Line::Online, std::nullopt);
    judge();
}

void FinishDragOnline::heard(float time, bool theirsOnTie) {
    if (claim_ || !std::isfinite(time)) return;
    claim_ = Claim{std::max(time, 0.f), theirsOnTie, roomsTime()};
    judge();
}

// The two games' clocks differ by the lights' delay, and the network's delay is on the rooms' clock, which a
// game's clock need not keep to: the car must be seen near its time by the one, and near its word by the
// other.
bool FinishDragOnline::believable() const {
    return claim_ && seen_ && claim_->time >= shortest_ && seen_->time >= claim_->time - earliest &&
           std::abs(seen_->rooms - claim_->heard) <= networkDelay;
}

bool FinishDragOnline::dismissed() const {
    return claim_ && !believable() &&
           (claim_->time < shortest_ || seen_ || roomsTime() - claim_->heard > networkDelay);
}

bool FinishDragOnline::silent() const {
    return ownTime_ && !claim_ && raceTime() > *ownTime_ + silence && roomsTime() - crossed_ > silence;
}

void FinishDragOnline::judge() {
    if (settled() || givenUp_ || lightsOut_ < 0) return;
    if (believable()) {
        if (ownTime_)
            decide(*ownTime_ < claim_->time || (*ownTime_ == claim_->time && !claim_->theirsOnTie));
        else if (raceTime() > claim_->time)
            crossAt(raceTime());  // beaten
        return;
    }
    // This game's own view of the line decides.
    const bool theirsFirst = seen_ && (!ownTime_ || seen_->time <= *ownTime_);
    const bool ownView = dismissed() || (claim_ && ownTime_ && !theirsFirst && claim_->time > *ownTime_);
    if (ownView && theirsFirst) {
        if (!ownTime_) crossAt(raceTime());
        decide(false);
    } else if (ownView && ownTime_) {
        decide(true);
    } else if (silent()) {
        if (const auto manager = scene().find<GameManagerOnline>()) manager->RivalGone();
    }
}

void FinishDragOnline::decide(bool won) {
    if (settled()) return;
    node().get<BoxCollider>()->setEnabled(false);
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
