/*
 * Keeps the game's side of the room protocol: its calls send requests through a Link, and
 * beginFrame reads the answers back and turns them into state changes and signals. The Link either
 * reaches a server over the network or calls a room service inside the process, and both give the
 * same events. A connection goes from Connected through Hello and Welcome to the lobby and a room.
 * Messages that would move it forward are ignored unless the current state expects them.
 */
#include "engine/platform/room_client.h"

#include <chrono>
#include <limits>
#include <map>

#include "rooms/endpoint.h"
#include "rooms/room_service.h"

namespace vesk {
namespace {

using rooms::Endpoint;
using Event = Endpoint::Event;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

rooms::Pose poseOf(Vec3 position, Quat rotation) {
    return {.position = {position.x, position.y, position.z},
            .rotation = {rotation.x, rotation.y, rotation.z, rotation.w}};
}

}  // namespace

/// Carries the client's bytes to the rooms and back.
class RoomClient::Link {
public:
    virtual ~Link() = default;
    virtual void send(std::vector<std::uint8_t> bytes, bool reliable) = 0;
    virtual std::optional<Event> poll() = 0;
    /// Says goodbye once the server has what was sent to it; false when there is nothing to wait for.
    virtual bool leave() { return false; }
};

namespace {

/// To the room server, over ENet.
class NetworkLink final : public RoomClient::Link {
public:
    // An address that cannot be split, or a connect that throws, leaves endpoint_ empty. The first
    // poll then reports Disconnected, so the game hears of it as Unreachable in beginFrame, not as
    // an exception here.
    explicit NetworkLink(const std::string& address) {
        try {
            const auto hostAndPort = rooms::splitAddress(address);
            if (hostAndPort) endpoint_ = Endpoint::connect(hostAndPort->first, hostAndPort->second);
        } catch (const std::exception&) {
            endpoint_.reset();
        }
    }
    ~NetworkLink() override {
        if (endpoint_) endpoint_->close(0);
    }
    void send(std::vector<std::uint8_t> bytes, bool reliable) override {
        if (endpoint_) endpoint_->send(0, bytes, reliable);
    }
    std::optional<Event> poll() override {
        if (!endpoint_) return Event{.kind = Event::Kind::Disconnected};  // there is no such host
        return endpoint_->poll();
    }
    bool leave() override {
        if (endpoint_) endpoint_->drop(0);
        return endpoint_ != nullptr;
    }

private:
    std::unique_ptr<Endpoint> endpoint_;
};

}  // namespace

/// The rooms inside the process, and what they said to each game's link that has not yet been read.
class LocalRooms {
public:
    using PeerId = rooms::RoomService::PeerId;

    // The callbacks hold this and write to inboxes_, so the object must stay where it was made,
    // and inboxes_ is declared before service_ to outlive it.
    explicit LocalRooms(std::function<double()> clock)
        : clock_(std::move(clock)),
          service_(
              {.send =
                   [this](PeerId peer, std::vector<std::uint8_t> bytes, bool) {
                       inboxes_[peer].push_back({.kind = Event::Kind::Received, .bytes = std::move(bytes)});
                   },
               .drop =
                   [this](PeerId peer) { inboxes_[peer].push_back({.kind = Event::Kind::Disconnected}); }},
              // A game here says hello when it first looks, however late.
              {.helloSeconds = std::numeric_limits<double>::infinity()}) {}

    double now() const { return clock_(); }

    PeerId connect() {
        const PeerId peer = ++lastPeer_;
        service_.connected(peer, now());
        inboxes_[peer].push_back({.kind = Event::Kind::Connected});
        return peer;
    }
    void disconnect(PeerId peer) {
        // The inbox goes after the service has been told, so anything said to this peer while it
        // leaves is thrown away too and does not start a new inbox.
        service_.disconnected(peer);
        inboxes_.erase(peer);
    }
    void send(PeerId peer, const std::vector<std::uint8_t>& bytes) {
        // No thread drives these rooms: the service runs only inside its peers' calls, and
        // messages for other games wait in their inboxes until those poll.
        service_.receive(peer, bytes, now());
        service_.tick(now());
    }
    std::optional<Event> poll(PeerId peer) {
        service_.tick(now());
        std::deque<Event>& inbox = inboxes_[peer];
        if (inbox.empty()) return std::nullopt;
        Event next = std::move(inbox.front());
        inbox.pop_front();
        return next;
    }

private:
    std::function<double()> clock_;
    std::map<PeerId, std::deque<Event>> inboxes_;
    rooms::RoomService service_;
    PeerId lastPeer_ = 0;
};

std::shared_ptr<LocalRooms> makeLocalRooms(std::function<double()> clock) {
    return std::make_shared<LocalRooms>(std::move(clock));
}

namespace {

/// To the rooms inside the process: the game's own, where it is the only player, or ones it shares.
class LocalLink final : public RoomClient::Link {
public:
    // Shared ownership keeps the rooms alive while a game is linked to them; rooms made for one
    // game go away with its link.
    explicit LocalLink(std::shared_ptr<LocalRooms> rooms)
        : rooms_(std::move(rooms)), peer_(rooms_->connect()) {}
    ~LocalLink() override { rooms_->disconnect(peer_); }
    void send(std::vector<std::uint8_t> bytes, bool) override { rooms_->send(peer_, bytes); }
    std::optional<Event> poll() override { return rooms_->poll(peer_); }

private:
    std::shared_ptr<LocalRooms> rooms_;
    LocalRooms::PeerId peer_;
};

}  // namespace

RoomClient::RoomClient() = default;

RoomClient::~RoomClient() = default;

void RoomClient::connectUsingSettings() {
    reset();
    state_ = State::Connecting;
    ending_ = Ending::None;
    if (address.empty())
        link_ = std::make_unique<LocalLink>(shared_ ? shared_ : makeLocalRooms(secondsNow));
    else
        link_ = std::make_unique<NetworkLink>(address);
}

// Rooms made for this game alone also run on secondsNow, so only shared ones need their own clock
// asked.
double RoomClient::seconds() const { return address.empty() && shared_ ? shared_->now() : secondsNow(); }

void RoomClient::joinLobby() { send(rooms::JoinLobby{}); }

void RoomClient::joinRandomRoom() {
    if (state_ != State::JoinedLobby && state_ != State::ConnectedToMaster) return;
    state_ = State::Joining;
    send(rooms::JoinRandom{});
}

void RoomClient::createRoom(const std::string& name, RoomOptions options) {
    if (!connected() || inRoom()) return;
    state_ = State::Joining;
    // The limit is clamped before it is narrowed to a byte: 256 cast directly would become 0.
    send(rooms::CreateRoom{
        .name = name,
        .maxPlayers = static_cast<std::uint8_t>(std::clamp(options.maxPlayers, 1, rooms::roomSize)),
        .visible = options.isVisible,
        .open = options.isOpen});
}

void RoomClient::setRoomVisible(bool visible) {
    if (inRoom()) send(rooms::SetVisible{visible});
}

void RoomClient::disconnect() {
    if (!link_) return;
    // A goodbye at once would throw away what is still on its way, such as the finish.
    if (link_->leave()) {
        // A link that may still have something to deliver moves to leaving_, where letGo looks
        // after it, and reset then finds link_ empty. A local link answers false and is destroyed
        // by reset at once.
        leaving_ = std::move(link_);
        leavingSince_ = secondsNow();
    }
    reset();
    ending_ = Ending::Left;
}

std::int32_t RoomClient::instantiate(const std::string& name, Vec3 position, Quat rotation) {
    // With 1000 numbers to a player, player 2 gets 2001 first. After 2999 the remainder is 999 and
    // the answer is 0, since 3000 would fall to player 3. A destroyed object's number is not given
    // out again in that room.
    if (!inRoom() || lastView_ % rooms::viewsPerActor == rooms::viewsPerActor - 1) return 0;
    const std::int32_t view = ++lastView_;
    send(rooms::Instantiate{.view = view, .name = name, .pose = poseOf(position, rotation)});
    return view;
}

void RoomClient::destroy(std::int32_t view) {
    if (inRoom() && owns(view)) send(rooms::Destroy{view});
}

void RoomClient::sendState(std::int32_t view, const rooms::Values& values) {
    if (inRoom()) send(rooms::State{.view = view, .values = values}, false);
}

bool RoomClient::owns(std::int32_t view) const {
    // Numbers 1 to 999 belong to whoever is the master, so their owner can change when a player
    // leaves. Above that, the number divided by 1000 names the owner: 2001 / 1000 is 2.
    if (view > 0 && view < rooms::viewsPerActor) return isMasterClient();
    return inRoom() && view / rooms::viewsPerActor == actor_;
}

void RoomClient::beginFrame() {
    letGo();
    // link_ is tested anew each round because a signal raised in handle may disconnect or connect
    // again. With local rooms, the answer to Hello can be read within the same loop.
    while (link_) {
        std::optional<Event> event = link_->poll();
        if (!event) return;
        switch (event->kind) {
            case Event::Kind::Connected: send(rooms::Hello{.nickname = nickName_}); break;
            case Event::Kind::Disconnected:
                end(state_ == State::Connecting ? Ending::Unreachable : Ending::Lost);
                // A listener to OnDisconnected may have connected again; returning leaves the new
                // link for the next frame.
                return;
            case Event::Kind::Received:
                // What cannot be read is dropped: it may come from a newer server, or from no server at all.
                if (const auto message = rooms::decodeToClient(event->bytes)) handle(*message);
                break;
        }
    }
}

void RoomClient::handle(const rooms::ToClient& message) {
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, rooms::Welcome>) {
                if (state_ != State::Connecting) return;
                state_ = State::ConnectedToMaster;
                OnConnectedToMaster();
            } else if constexpr (std::is_same_v<M, rooms::Refused>) {
                endingText_ = m.reason;
                end(Ending::Refused);
            } else if constexpr (std::is_same_v<M, rooms::JoinedLobby>) {
                if (state_ != State::ConnectedToMaster) return;
                state_ = State::JoinedLobby;
                OnJoinedLobby();
            } else if constexpr (std::is_same_v<M, rooms::JoinRandomFailed>) {
                // The state goes back before the signal, so a listener can call joinRandomRoom
                // again at once; while Joining, that call does nothing.
                if (state_ == State::Joining) state_ = State::JoinedLobby;
                OnJoinRandomFailed();
            } else if constexpr (std::is_same_v<M, rooms::CreateRoomFailed>) {
                if (state_ == State::Joining) state_ = State::JoinedLobby;
                OnCreateRoomFailed();
            } else if constexpr (std::is_same_v<M, rooms::JoinedRoom>) {
                // Its objects are numbered from its player number × 1000, which must fit.
                const bool numbered = m.actor > 0 && m.actor < INT32_MAX / rooms::viewsPerActor;
                if (state_ != State::Joining || !numbered) return;
                state_ = State::Joined;
                room_ = m.name;
                actor_ = m.actor;
                master_ = m.master;
                players_ = m.players;
                lastView_ = actor_ * rooms::viewsPerActor;
                OnJoinedRoom();
            } else if constexpr (std::is_same_v<M, rooms::PlayerJoined>) {
                if (!inRoom() || std::ranges::count(players_, m.actor)) return;
                players_.push_back(m.actor);
                OnPlayerEnteredRoom(m.actor);
            } else if constexpr (std::is_same_v<M, rooms::PlayerLeft>) {
                // A player who is not in the list changes nothing, not even the master. master_ is
                // set before the signal, so isMasterClient already gives the new answer to
                // listeners when the old master has left.
                if (!inRoom() || !std::erase(players_, m.actor)) return;
                master_ = m.master;
                OnPlayerLeftRoom(m.actor);
            } else if constexpr (std::is_same_v<M, rooms::Counts>) {
                servicePlayers_ = static_cast<int>(std::min<std::uint32_t>(m.service, INT32_MAX));
            } else if constexpr (std::is_same_v<M, rooms::Instantiated>) {
                // The game's own objects exist here already, and numbers below 1000 are not given
                // out by instantiate, so neither kind is announced.
                if (!inRoom() || owns(m.view) || m.view < rooms::viewsPerActor) return;
                // The pose carries x, y, z, w, while Quat takes w first, hence index 3 leads.
                const auto& [position, rotation] = m.pose;
                OnInstantiated({.view = m.view,
                                .owner = m.owner,
                                .name = m.name,
                                .position = {position[0], position[1], position[2]},
                                .rotation = Quat(rotation[3], rotation[0], rotation[1], rotation[2])});
            } else if constexpr (std::is_same_v<M, rooms::Destroyed>) {
                if (inRoom() && !owns(m.view)) OnDestroyed(m.view);
            } else if constexpr (std::is_same_v<M, rooms::State>) {
                if (inRoom() && !owns(m.view)) OnState(m.view, m.values);
            }
        },
        message);
}

void RoomClient::letGo() {
    // Reads and discards what still arrives. The link is dropped when it reports Disconnected, or
    // when a poll finds nothing after more than leavingSeconds.
    while (leaving_) {
        const std::optional<Event> event = leaving_->poll();
        if (event && event->kind != Event::Kind::Disconnected) continue;
        if (event || secondsNow() - leavingSince_ > leavingSeconds) leaving_.reset();
        return;
    }
}

void RoomClient::send(const rooms::ToServer& message, bool reliable) {
    if (link_) link_->send(rooms::encode(message), reliable);
}

void RoomClient::end(Ending ending) {
    // Everything is cleared and ending_ set before the signal, so a listener sees the final state
    // and may connect again without having it wiped afterwards.
    reset();
    ending_ = ending;
    OnDisconnected(ending);
}

void RoomClient::reset() {
    link_.reset();
    state_ = State::Disconnected;
    room_.clear();
    players_.clear();
    actor_ = master_ = lastView_ = 0;
    servicePlayers_ = 0;
}

}  // namespace vesk
