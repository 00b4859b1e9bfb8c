/*
 * Ties the room's messages to nodes of the scene by view number. Objects made here are first
 * announced to the room, which gives the number, and then built by the same make() that serves
 * objects announced by others. States go out from onLateUpdate for the views this game owns, and
 * those that come in are handed to the streamed components of the view with that number. Both
 * directions run one stream through all such components of a node.
 */
#include "game/minigames/online/network_view.h"

#include "game/minigames/online/car_stream.h"
#include "game/vehicle/controller/spawn.h"

namespace vesk {
namespace {

bool isCar(const Game& game, const std::string& name) {
    // The cast is there only to reach the shared list from a const game; the list is just read.
    const std::vector<std::string>& cars = const_cast<Game&>(game).shared<KVT_Vehicles>().vehicles;
    return std::ranges::find(cars, name) != cars.end();
}

}  // namespace

bool PhotonView::IsMine() const { return game().shared<RoomClient>().owns(viewID); }

void PhotonNetworkScene::onCreate() {
    RoomClient& client = game().shared<RoomClient>();
    client.OnInstantiated.connect(*this, [this](const RoomClient::NetObject& object) {
        // A server is a stranger too: it gets no more than a player may ask of it.
        if (!rooms::instantiable(object.name) || viewNumbered(object.view) ||
            scene().findAll<PhotonView>().size() >= mostViews)
            return;
        make(object.name, object.view, object.position, object.rotation);
    });
    client.OnDestroyed.connect(*this, [this](int view) {
        if (const Ref<PhotonView> found = viewNumbered(view)) found->node().destroy();
    });
    client.OnState.connect(*this, [this](int view, const rooms::Values& values) { receive(view, values); });
}

Ref<Node> PhotonNetworkScene::Instantiate(const std::string& name, Vec3 position, Quat rotation) {
    if (!rooms::instantiable(name)) {
        log().warning("'{}' cannot be made over the network", name);
        return {};
    }
    const int view = game().shared<RoomClient>().instantiate(name, position, rotation);
    if (view == 0) {
        log().warning("'{}' was not made over the network: this game is in no room", name);
        return {};
    }
    return make(name, view, position, rotation);
}

void PhotonNetworkScene::Destroy(Node& object) {
    const Ref<PhotonView> view = object.get<PhotonView>();
    if (!view || !view->IsMine()) return log().warning("{} is not this game's to destroy", object.path());
    game().shared<RoomClient>().destroy(view->viewID);
    object.destroy();
}

Node& PhotonNetworkScene::make(const std::string& name, int view, Vec3 position, Quat rotation) {
    // Anything that is not a car comes from a template, which may already carry a view, hence
    // getOrAdd below.
    if (!isCar(game(), name)) {
        Node& made = scene().instantiate(name, {.position = position, .rotation = rotation});
        made.getOrAdd<PhotonView>().viewID = view;
        return made;
    }
    Node& car = KVT::SpawnKVT(game(), name, position, rotation, {.engineRunning = true}).node();
    // The number is set before the streaming component is added, because that one's onStart asks
    // whether the view is this game's and puts the number into the node's name.
    car.add<PhotonView>().viewID = view;
    car.add<KVT_PhotonNetwork>();
    return car;
}

Ref<PhotonView> PhotonNetworkScene::viewNumbered(int view) const {
    // A node already due for destruction does not count, so its number can be taken by a new
    // object at once and no state reaches the old one.
    for (const Ref<PhotonView>& each : scene().findAll<PhotonView>())
        if (each->viewID == view && !each->node().doomed()) return each;
    return {};
}

void PhotonNetworkScene::receive(int view, const rooms::Values& values) {
    const Ref<PhotonView> found = viewNumbered(view);
    if (!found || found->synchronization == PhotonView::ViewSynchronization::Off) return;
    // The components read one after another from the same stream, so a node needs the same ones in
    // the same order on both sides. One that uses ReceiveAll must come last, as that call fails if
    // values are left over.
    PhotonStream stream(values);
    for (const auto& component : found->node().components())
        if (auto* part = dynamic_cast<Streamed*>(component.get())) part->OnPhotonSerializeView(stream);
    if (!stream.ok()) log().info("a state for object {} did not fit it, and was dropped", view);
}

void PhotonNetworkScene::onLateUpdate() {
    sinceSent_ += dt();
    // At a rate of 20 a round is due every 0.05 s; a rate of zero or less stops sending and also
    // guards the division.
    if (sendRate <= 0 || sinceSent_ < 1 / sendRate) return;
    // The server counts in real time, and drops what comes beyond its rate, whatever it is: a game whose
    // time runs ahead of the rooms' clock would crowd out its own cars and finish.
    RoomClient& rooms = game().shared<RoomClient>();
    const double now = rooms.seconds();
    // The game-time counter is not reset on this way out, so the next frame tries again.
    if (now - lastSent_ < 1 / sendRate) return;
    lastSent_ = now;
    sinceSent_ = 0;
    if (rooms.inRoom()) sendStates();
}

void PhotonNetworkScene::sendStates() {
    for (const Ref<PhotonView>& view : scene().findAll<PhotonView>()) {
        if (view->synchronization == PhotonView::ViewSynchronization::Off || !view->IsMine()) continue;
        PhotonStream stream;
        for (const auto& component : view->node().components())
            if (auto* part = dynamic_cast<Streamed*>(component.get())) part->OnPhotonSerializeView(stream);
        // Nothing was written, as by a car whose controller has not been found yet.
        if (stream.values().empty()) continue;
        // The comparison is exact, so an OnChange object goes quiet only while every one of its
        // values stays the same, while an Unreliable one is sent each round regardless.
        const bool unchanged = stream.values() == view->lastSent_;
        if (unchanged && view->synchronization == PhotonView::ViewSynchronization::UnreliableOnChange)
            continue;
        view->lastSent_ = stream.values();
        game().shared<RoomClient>().sendState(view->viewID, stream.values());
    }
}

}  // namespace vesk
