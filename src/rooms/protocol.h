#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The room server's messages, as both ends write and read them. docs/rooms.md describes the bytes.
namespace vesk::rooms {

/// Both ends must speak the same; the server refuses any other with a message.
inline constexpr std::uint16_t protocolVersion = 1;
inline constexpr std::size_t largestMessage = 512;  ///< bytes
inline constexpr std::size_t longestName = 32;      ///< bytes of a nickname or a room's name
inline constexpr std::size_t longestText = 200;     ///< bytes of any text
inline constexpr std::size_t mostValues = 24;       ///< in one state
inline constexpr int roomSize = 2;
/// A player's objects are numbered from its actor number × this; the scene's own objects lie below it.
inline constexpr std::int32_t viewsPerActor = 1000;
inline constexpr int defaultPort = 5057;

/// Whether a template may be made over the network: the nine cars, the start lights and the finish marker.
bool instantiable(std::string_view name);

using Vec3f = std::array<float, 3>;
using Quatf = std::array<float, 4>;  ///< x, y, z, w
/// One value of a state stream.
using Value = std::variant<float, std::int32_t, bool, Vec3f, Quatf>;
using Values = std::vector<Value>;

struct Pose {
    Vec3f position{};
    Quatf rotation{0, 0, 0, 1};
};

// From a client.
struct Hello {
    std::uint16_t version = protocolVersion;
    std::string nickname;
};
struct JoinLobby {};
struct JoinRandom {};
struct CreateRoom {
    std::string name;
    std::uint8_t maxPlayers = roomSize;
    bool visible = true, open = true;
};
struct SetVisible {
    bool visible = false;
};
struct Instantiate {
    std::int32_t view = 0;
    std::string name;
    Pose pose;
};
struct Destroy {
    std::int32_t view = 0;
};
/// Both ways: from the owner, and then to everyone else in its room.
struct State {
    std::int32_t view = 0;
    Values values;
};

// From the server.
struct Welcome {
    std::uint16_t version = protocolVersion;
};
struct Refused {
    std::string reason;
};
struct JoinedLobby {};
struct JoinRandomFailed {};
struct CreateRoomFailed {};
struct JoinedRoom {
    std::string name;
    std::int32_t actor = 0, master = 0;
    std::vector<std::int32_t> players;
};
struct PlayerJoined {
    std::int32_t actor = 0;
};
struct PlayerLeft {
    std::int32_t actor = 0, master = 0;
};
struct Counts {
    std::uint16_t room = 0;     ///< players in the receiver's room
    std::uint32_t service = 0;  ///< players in rooms on the whole server
};
struct Instantiated {
    std::int32_t view = 0, owner = 0;
    std::string name;
    Pose pose;
};
struct Destroyed {
    std::int32_t view = 0;
};

using ToServer =
    std::variant<Hello, JoinLobby, JoinRandom, CreateRoom, SetVisible, Instantiate, Destroy, State>;
using ToClient = std::variant<Welcome, Refused, JoinedLobby, JoinRandomFailed, CreateRoomFailed, JoinedRoom,
                              PlayerJoined, PlayerLeft, Counts, Instantiated, Destroyed, State>;

std::vector<std::uint8_t> encode(const ToServer& message);
std::vector<std::uint8_t> encode(const ToClient& message);
/// Nothing for bytes that are too long, cut short, of an unknown kind, with a number that is not finite, or
/// with anything left over.
std::optional<ToServer> decodeToServer(std::span<const std::uint8_t> bytes);
std::optional<ToClient> decodeToClient(std::span<const std::uint8_t> bytes);

}  // namespace vesk::rooms
