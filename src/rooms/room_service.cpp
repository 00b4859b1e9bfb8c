/*
 * Meters and decodes what each peer sends, then hands it to the method for its kind, which changes
 * the rooms and answers through the outlet. A peer must first be made known by connected() and
 * then say hello; until then its other messages are dropped. Peers and rooms point at each other,
 * and enter() and leave() keep the two ends in step. Time comes in only as `now`, so silent peers
 * and changed player counts wait for tick().
 */
#include "rooms/room_service.h"

#include <algorithm>

#include <fmt/format.h>

namespace vesk::rooms {

struct RoomService::Peer {
    PeerId id = 0;
    bool greeted = false;
    std::string nickname;
    Room* room = nullptr;  // the room holds its members, and goes only once they have all left
    // Set by enter() and not cleared by leave(), so it counts only while `room` is set.
    std::int32_t actor = 0;
    double connectedAt = 0;
    double tokens = 0, lastMessage = 0;
    bool metered = false;  // tokens count from the first message
};

struct RoomService::Room {
    struct Object {
        std::int32_t owner = 0;
        std::string name;
        // The pose it was made with: stream() passes states on without storing them, so a later
        // joiner is told this one.
        Pose pose;
    };

    std::string name;
    bool visible = true, open = true;
    std::size_t maxPlayers = roomSize;
    std::vector<Peer*> members;  // in the order they came; the first is the master
    // Only counts up, so a leaver's number, and with it its range of views, is not given again
    // while the room lasts.
    std::int32_t nextActor = 1;
    std::map<std::int32_t, Object> objects;

    // 0 stands for nobody, as actors are numbered from 1.
    std::int32_t master() const { return members.empty() ? 0 : members.front()->actor; }
    std::vector<std::int32_t> actors() const {
        std::vector<std::int32_t> all;
        all.reserve(members.size());
        for (const Peer* each : members) all.push_back(each->actor);
        return all;
    }
    bool full() const { return members.size() >= maxPlayers; }
};

RoomService::RoomService(Outlet outlet, RoomLimits limits) : outlet_(std::move(outlet)), limits_(limits) {}

// Defaulted here, where Peer and Room are complete: the header only declares them, and the maps'
// unique_ptrs need the full types to delete them.
RoomService::~RoomService() = default;

void RoomService::connected(PeerId peer, double now) {
    auto& added = peers_[peer];
    added = std::make_unique<Peer>();
    added->id = peer;
    added->connectedAt = now;
}

// The peer leaves its room before its record goes, because the room's member list holds a plain
// pointer to that record. An unknown id is ignored, such as one that dropSilent() has already
// erased.
void RoomService::disconnected(PeerId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;
    if (peer.greeted) note(fmt::format("{} left", peer.nickname));
    leave(peer);
    peers_.erase(found);
}

void RoomService::receive(PeerId id, std::span<const std::uint8_t> bytes, double now) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;
    // Metered before decoding, so bytes that turn out to be malformed use up the allowance as
    // well.
    if (!admit(peer, now)) return;
    const std::optional<ToServer> message = decodeToServer(bytes);
    // A hello keeps its version in front in every version, so that a stranger can be told.
    if (!peer.greeted && !message && bytes.size() >= 3 && bytes[0] == 0)
        return refuse(peer,
                      fmt::format("This server speaks version {} of the rooms, and the game version {}.",
                                  protocolVersion, bytes[1] | bytes[2] << 8));
    if (!message || (!peer.greeted && !std::holds_alternative<Hello>(*message))) {
        ++dropped_;
        return;
    }
    handle(peer, *message);
}

// A token bucket: each message costs one token, time refills them, and `burst` is both the first
// filling and the ceiling. The first message only starts the clock, as there is no earlier one to
// measure from.
bool RoomService::admit(Peer& peer, double now) {
    if (!peer.metered) {
        peer.metered = true;
        peer.tokens = limits_.burst;
    } else {
        // With the default limits, an empty bucket holds 60 tokens after half a second, and 240,
        // not 1200, after ten.
        peer.tokens =
            std::min(limits_.burst, peer.tokens + (now - peer.lastMessage) * limits_.messagesPerSecond);
    }
    // Moved on even when the message is then dropped; otherwise the same stretch of time would be
    // credited twice.
    peer.lastMessage = now;
    if (peer.tokens < 1) {
        ++dropped_;
        return false;
    }
    peer.tokens -= 1;
    return true;
}

void RoomService::handle(Peer& peer, const ToServer& message) {
    // The chain has no last else: a kind added to ToServer without a branch here compiles and is
    // silently ignored.
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Hello>)
                greet(peer, m);
            else if constexpr (std::is_same_v<M, JoinLobby>)
                sendTo(peer.id, JoinedLobby{});
            else if constexpr (std::is_same_v<M, JoinRandom>)
                joinRandom(peer);
            else if constexpr (std::is_same_v<M, CreateRoom>)
                create(peer, m);
            else if constexpr (std::is_same_v<M, SetVisible>) {
                if (peer.room) peer.room->visible = m.visible;
            } else if constexpr (std::is_same_v<M, Instantiate>)
                instantiate(peer, m);
            else if constexpr (std::is_same_v<M, Destroy>)
                destroy(peer, m);
            else if constexpr (std::is_same_v<M, State>)
                stream(peer, m);
        },
        message);
}

void RoomService::greet(Peer& peer, const Hello& hello) {
    // Checked before `greeted`, so a wrong version is refused in a repeated hello too. A repeated
    // hello with the right version does nothing.
    if (hello.version != protocolVersion)
        return refuse(peer,
                      fmt::format("This server speaks version {} of the rooms, and the game version {}.",
                                  protocolVersion, hello.version));
    if (peer.greeted) return;
    peer.greeted = true;
    peer.nickname = hello.nickname.empty() ? "someone" : hello.nickname.substr(0, longestName);
    countsChanged_ = true;
    note(fmt::format("{} came", peer.nickname));
    sendTo(peer.id, Welcome{});
}

void RoomService::joinRandom(Peer& peer) {
    if (peer.room) return sendTo(peer.id, JoinRandomFailed{});
    // Takes the first fitting room in the order of the names, as the map is sorted by them.
    for (const auto& [name, room] : rooms_)
        if (room->visible && room->open && !room->full()) return enter(peer, *room);
    sendTo(peer.id, JoinRandomFailed{});
}

void RoomService::create(Peer& peer, const CreateRoom& request) {
    // A name identifies one room, so a name in use fails like an empty or overlong one. A peer
    // already in a room must leave it first, or two rooms would list it.
    if (peer.room || request.name.empty() || request.name.size() > longestName ||
        rooms_.contains(request.name))
        return sendTo(peer.id, CreateRoomFailed{});
    auto room = std::make_unique<Room>();
    room->name = request.name;
    room->visible = request.visible;
    room->open = request.open;
    // A request for 0 places gives 1, and one for 8 gives roomSize, 2.
    room->maxPlayers = std::clamp<std::size_t>(request.maxPlayers, 1, roomSize);
    // Taken before the move: the map owns the Room from then on, but its address stays the same,
    // which Peer::room relies on.
    Room& made = *room;
    rooms_.emplace(request.name, std::move(room));
    enter(peer, made);
}

// The peer is listed before JoinedRoom is built, so it finds itself among the players, and is the
// master if the room was empty. It hears of the room first and of the objects in it afterwards.
void RoomService::enter(Peer& peer, Room& room) {
    peer.room = &room;
    peer.actor = room.nextActor++;
    room.members.push_back(&peer);
    note(fmt::format("{} joined {} as player {} of {}", peer.nickname, room.name, room.members.size(),
                     room.maxPlayers));
    sendTo(peer.id,
           JoinedRoom{
               .name = room.name, .actor = peer.actor, .master = room.master(), .players = room.actors()});
    // A later joiner gets what the others made before it came.
    for (const auto& [view, object] : room.objects)
        sendTo(peer.id,
               Instantiated{.view = view, .owner = object.owner, .name = object.name, .pose = object.pose});
    sendToRoom(room, PlayerJoined{peer.actor}, peer.id);
    countsChanged_ = true;
}

void RoomService::leave(Peer& peer) {
    // Cleared at once, so a second call, or one for a peer in no room, ends at the next line.
    Room* room = std::exchange(peer.room, nullptr);
    if (!room) return;
    // Must come before master() is asked below: when the master leaves, the next in line is then
    // named as the new one.
    std::erase(room->members, &peer);
    note(fmt::format("{} left {}", peer.nickname, room->name));
    // The others hear that each of the leaver's objects is gone before they hear that the player
    // is.
    std::erase_if(room->objects, [&](const auto& each) {
        if (each.second.owner != peer.actor) return false;
        sendToRoom(*room, Destroyed{each.first}, peer.id);
        return true;
    });
    sendToRoom(*room, PlayerLeft{.actor = peer.actor, .master = room->master()}, peer.id);
    // The last use of `room`, which this destroys. No peer points at it any more, since each
    // leaver's pointer was cleared.
    if (room->members.empty()) rooms_.erase(room->name);
    countsChanged_ = true;
}

void RoomService::instantiate(Peer& peer, const Instantiate& request) {
    Room* room = peer.room;
    // Actor 2 may use views 2001 to 2999; both ends of the range are left out. The 64-bit product
    // cannot overflow, however high the actor numbers climb.
    const std::int64_t first = std::int64_t{peer.actor} * viewsPerActor;
    const bool ownNumber = request.view > first && request.view < first + viewsPerActor;
    const auto owned =
        room ? std::ranges::count_if(room->objects,
                                     [&](const auto& each) { return each.second.owner == peer.actor; })
             : 0;
    // A view already in use is turned down rather than overwritten, so an object keeps its owner
    // and template until it is destroyed.
    if (!room || !ownNumber || !instantiable(request.name) || room->objects.contains(request.view) ||
        static_cast<std::size_t>(owned) >= limits_.objectsPerPlayer) {
        ++dropped_;
        return;
    }
    room->objects[request.view] = {.owner = peer.actor, .name = request.name, .pose = request.pose};
    sendToRoom(
        *room,
        Instantiated{.view = request.view, .owner = peer.actor, .name = request.name, .pose = request.pose},
        peer.id);
}

void RoomService::destroy(Peer& peer, const Destroy& request) {
    Room* room = peer.room;
    if (!room || !room->objects.contains(request.view) ||
        room->objects.at(request.view).owner != peer.actor) {
        ++dropped_;
        return;
    }
    room->objects.erase(request.view);
    sendToRoom(*room, Destroyed{request.view}, peer.id);
}

void RoomService::stream(Peer& peer, const State& state) {
    // Views 1 to 999 belong to whoever is master now, so the right to write them passes on when
    // the master leaves. Other views must be in the room and the sender's own.
    const Room* room = peer.room;
    // The scene's own objects are written by the master.
    const bool mine = room && (state.view > 0 && state.view < viewsPerActor
                                   ? room->master() == peer.actor
                                   : room->objects.contains(state.view) &&
                                         room->objects.at(state.view).owner == peer.actor);
    if (!mine) {
        ++dropped_;
        return;
    }
    // Sent as unreliable, unlike the other messages here.
    sendToRoom(*room, state, peer.id, false);
}

void RoomService::tick(double now) {
    dropSilent(now);
    sendCounts(now);
}

void RoomService::dropSilent(double now) {
    // A link that never says hello only holds a place that a player could have.
    std::erase_if(peers_, [&](const auto& each) {
        const Peer& peer = *each.second;
        // A peer that has not greeted cannot be in a room, so its record can go without leave().
        if (peer.greeted || now - peer.connectedAt < limits_.helloSeconds) return false;
        if (outlet_.drop) outlet_.drop(peer.id);
        return true;
    });
}

void RoomService::sendCounts(double now) {
    // A change within a second of the last sending keeps its flag and goes out with a later tick.
    // countsSent_ starts far in the past, so the first counts need not wait.
    if (!countsChanged_ || now - countsSent_ < 1) return;
    countsChanged_ = false;
    countsSent_ = now;
    // Only players in rooms make the service crowded: one who waits in the lobby takes no one's race.
    const auto service = static_cast<std::uint32_t>(playersInRooms());
    // With two players in one room and one in another, the pair gets room 2 and service 3, and a
    // greeted peer in the lobby gets 0 and 3.
    for (const auto& [id, peer] : peers_)
        if (peer->greeted)
            sendTo(id, Counts{.room = static_cast<std::uint16_t>(peer->room ? peer->room->members.size() : 0),
                              .service = service});
}

std::size_t RoomService::players() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(peers_, [](const auto& each) { return each.second->greeted; }));
}

std::size_t RoomService::playersInRooms() const {
    std::size_t inRooms = 0;
    for (const auto& [name, room] : rooms_) inRooms += room->members.size();
    return inRooms;
}

void RoomService::sendTo(PeerId peer, const ToClient& message, bool reliable) {
    outlet_.send(peer, encode(message), reliable);
}

void RoomService::sendToRoom(const Room& room, const ToClient& message, PeerId except, bool reliable) {
    // Encoded once, and the same bytes go to each member.
    const std::vector<std::uint8_t> bytes = encode(message);
    for (const Peer* member : room.members)
        if (member->id != except) outlet_.send(member->id, bytes, reliable);
}

// The record stays in peers_, so a caller's reference to the peer still holds afterwards.
void RoomService::refuse(Peer& peer, std::string reason) {
    sendTo(peer.id, Refused{std::move(reason)});
    if (outlet_.drop) outlet_.drop(peer.id);
}

void RoomService::note(const std::string& text) const {
    if (outlet_.note) outlet_.note(text);
}

}  // namespace vesk::rooms
