#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "rooms/protocol.h"

namespace vesk {

/// Rooms inside the process, on a clock of their own, that several games may share.
class LocalRooms;
/// `clock`: seconds from any fixed point, never going back.
std::shared_ptr<LocalRooms> makeLocalRooms(std::function<double()> clock);

/// How a new room is offered.
struct RoomOptions {
    bool isVisible = true, isOpen = true;
    int maxPlayers = rooms::roomSize;
};

/// The game's link to the online race's rooms: the room server at `address`, or, with none, the same rooms
/// inside the process. What the rooms say arrives at the start of a frame.
class RoomClient final : public System {
public:
    enum class State { Disconnected, Connecting, ConnectedToMaster, JoinedLobby, Joining, Joined };
    /// Why the last connection ended.
    enum class Ending { None, Left, Unreachable, Lost, Refused };
    /// An object that another player made over the network.
    struct NetObject {
        std::int32_t view = 0, owner = 0;
        std::string name;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    std::string address;  ///< HOST:PORT of the room server; empty for the rooms inside the process

    RoomClient();
    ~RoomClient() override;

    /// Without an `address`, the games given the same rooms meet there; a game given none opens rooms of its
    /// own, where nobody else ever comes. From the next connection on.
    void shareRooms(std::shared_ptr<LocalRooms> rooms) { shared_ = std::move(rooms); }
    /// s on the rooms' clock, from any fixed point: a server's network keeps real time, and shared rooms
    /// their own.
    double seconds() const;

    void setNickName(std::string name) { nickName_ = std::move(name); }
    const std::string& nickName() const { return nickName_; }
    void connectUsingSettings();
    void joinLobby();
    void joinRandomRoom();
    void createRoom(const std::string& name, RoomOptions options = {});
    void setRoomVisible(bool visible);
    /// Leaves the room and the server. Each object made over the network stays where it is.
    void disconnect();

    State state() const { return state_; }
    bool connected() const { return state_ != State::Disconnected && state_ != State::Connecting; }
    bool connectedAndReady() const { return connected() && state_ != State::Joining; }
    bool inRoom() const { return state_ == State::Joined; }
    const std::string& roomName() const { return room_; }
    const std::vector<std::int32_t>& playerList() const { return players_; }
    int countOfPlayers() const { return servicePlayers_; }  ///< on the whole server
    std::int32_t actor() const { return actor_; }
    bool isMasterClient() const { return inRoom() && master_ == actor_; }
    Ending ending() const { return ending_; }
    const std::string& endingText() const {
        return endingText_;
    }  ///< the server's own words, when it refused

    /// Makes an object on every other player's game, and gives its number; 0 outside a room or past the
    /// limit.
    std::int32_t instantiate(const std::string& name, Vec3 position, Quat rotation);
    void destroy(std::int32_t view);
    void sendState(std::int32_t view, const rooms::Values& values);
    bool owns(std::int32_t view) const;

    Signal<> OnConnectedToMaster, OnJoinedLobby, OnJoinedRoom, OnJoinRandomFailed, OnCreateRoomFailed;
    Signal<Ending> OnDisconnected;  ///< not when this game disconnects
    Signal<std::int32_t> OnPlayerEnteredRoom, OnPlayerLeftRoom;
    Signal<const NetObject&> OnInstantiated;
    Signal<std::int32_t> OnDestroyed;
    Signal<std::int32_t, const rooms::Values&> OnState;

    class Link;

private:
    void beginFrame() override;
    void send(const rooms::ToServer& message, bool reliable = true);
    void handle(const rooms::ToClient& message);
    void end(Ending ending);
    void reset();

    /// s that a link which said goodbye is kept, for the server to have what was sent on it.
    static constexpr double leavingSeconds = 3;

    void letGo();

    std::shared_ptr<LocalRooms> shared_;
    std::unique_ptr<Link> link_, leaving_;
    double leavingSince_ = 0;
    State state_ = State::Disconnected;
    Ending ending_ = Ending::None;
    std::string nickName_, room_, endingText_;
    std::vector<std::int32_t> players_;
    std::int32_t actor_ = 0, master_ = 0, lastView_ = 0;
    int servicePlayers_ = 0;
};

}  // namespace vesk
