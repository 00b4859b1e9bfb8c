#pragma once

#include <functional>
#include <map>
#include <memory>

#include "rooms/protocol.h"

namespace vesk::rooms {

/// What one player may ask of the rooms.
struct RoomLimits {
    std::size_t objectsPerPlayer = 6;  ///< a car, the start lights, the finish marker, and room to re-pick
    double messagesPerSecond = 120;    ///< what a peer sends beyond this, and beyond `burst`, is dropped
    double burst = 240;
    double helloSeconds = 5;  ///< a peer that has not said hello by then is dropped
};

/// The rooms themselves: a lobby, rooms of two, their objects and state streams. It knows no network: the
/// server feeds it what its peers send, and so does the game when it plays without a server.
class RoomService {
public:
    using PeerId = std::uint32_t;

    /// Where the service's words go.
    struct Outlet {
        std::function<void(PeerId, std::vector<std::uint8_t> bytes, bool reliable)> send;
        std::function<void(PeerId)> drop;              ///< after what was sent to it
        std::function<void(const std::string&)> note;  ///< joins and leaves, for the log
    };

    explicit RoomService(Outlet outlet, RoomLimits limits = {});
    ~RoomService();

    /// `now` in seconds, from the same fixed point as the others.
    void connected(PeerId peer, double now);
    void disconnected(PeerId peer);
    /// `now` in seconds, from any fixed point.
    void receive(PeerId peer, std::span<const std::uint8_t> bytes, double now);
    /// Drops the peers that have kept silent too long, and sends the player counts when they changed, once a
    /// second at most.
    void tick(double now);

    std::size_t players() const;  ///< greeted peers
    std::size_t playersInRooms() const;
    std::size_t rooms() const { return rooms_.size(); }
    std::size_t dropped() const { return dropped_; }  ///< messages refused so far

private:
    struct Peer;
    struct Room;

    bool admit(Peer& peer, double now);
    void dropSilent(double now);
    void sendCounts(double now);
    void handle(Peer& peer, const ToServer& message);
    void greet(Peer& peer, const Hello& hello);
    void joinRandom(Peer& peer);
    void create(Peer& peer, const CreateRoom& request);
    void enter(Peer& peer, Room& room);
    void leave(Peer& peer);
    void instantiate(Peer& peer, const Instantiate& request);
    void destroy(Peer& peer, const Destroy& request);
    void stream(Peer& peer, const State& state);
    void sendTo(PeerId peer, const ToClient& message, bool reliable = true);
    void sendToRoom(const Room& room, const ToClient& message, PeerId except, bool reliable = true);
    void refuse(Peer& peer, std::string reason);
    void note(const std::string& text) const;

    Outlet outlet_;
    RoomLimits limits_;
    std::map<PeerId, std::unique_ptr<Peer>> peers_;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
    bool countsChanged_ = false;
    double countsSent_ = -1e9;
    std::size_t dropped_ = 0;
};

}  // namespace vesk::rooms
