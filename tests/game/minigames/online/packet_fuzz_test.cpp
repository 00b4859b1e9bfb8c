/*
 * Floods both ends of the room protocol with damaged packets and checks that each still works
 * afterwards. A Mutator spoils packets taken from a corpus of well-formed messages, and some go
 * out whole, so the receiver meets valid messages among the bad ones. The first test feeds a
 * RoomService directly on a made-up clock, then a real server through a raw socket and an ENet
 * link, and ends with an honest race on that server. The second plays the server itself against
 * one real game.
 */
#include "rooms/endpoint.h"
#include "rooms/room_service.h"
#include "support/online_race.h"

namespace vesk {
namespace {

using namespace rooms;

/// How many packets each side gets: VESK_FUZZ_PACKETS=100000 for the long run.
std::size_t packetCount() {
    // The number must be a multiple of ten, since the second test sends in bursts of ten and then
    // expects the exact count. Text that is not a number makes stoul throw.
    const char* asked = std::getenv("VESK_FUZZ_PACKETS");
    return asked ? std::stoul(asked) : 4000;
}

/// Makes bad packets out of good ones: bytes flipped, cut, added, or set to edge values.
class Mutator {
public:
    // The corpus must not be empty. One packet in eight is pure noise; the others are a copy of a
    // corpus packet with one to four changes, which may leave it valid, as when a byte is
    // overwritten with its own value.
    std::vector<std::uint8_t> next(const std::vector<std::vector<std::uint8_t>>& corpus) {
        if (pick(8) == 0) return noise();
        std::vector<std::uint8_t> bytes = corpus[pick(corpus.size())];
        for (std::size_t changes = 1 + pick(4); changes > 0; --changes) mutate(bytes);
        return bytes;
    }

private:
    // Gives 0 to below - 1, as the distribution includes both ends. With below at 0 the
    // subtraction would wrap to the largest size_t.
    std::size_t pick(std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_);
    }
    // Drawn as a size_t and narrowed, because the standard distribution is not defined for 8-bit
    // types.
    std::uint8_t byte() { return static_cast<std::uint8_t>(pick(256)); }

    // From 0 to 599 bytes, so empty packets occur too.
    std::vector<std::uint8_t> noise() {
        std::vector<std::uint8_t> bytes(pick(600));
        for (std::uint8_t& each : bytes) each = byte();
        return bytes;
    }

    void mutate(std::vector<std::uint8_t>& bytes) {
        static constexpr std::array<std::uint8_t, 6> edges{0, 1, 0x7f, 0x80, 0xfe, 0xff};
        // A quiet NaN and an infinity, as the four bytes of a float.
        static constexpr std::array<std::array<std::uint8_t, 4>, 2> badFloats{
            {{0, 0, 0xc0, 0x7f}, {0, 0, 0x80, 0x7f}}};
        // An empty packet has no byte to change or cut, so the switch below can then only take
        // case 0 and insert one.
        const std::size_t at = bytes.empty() ? 0 : pick(bytes.size());
        switch (pick(bytes.empty() ? 1 : 5)) {
            case 0: bytes.insert(bytes.begin() + at, byte()); break;
            case 1: bytes[at] = byte(); break;
            // The cut always shortens the packet, since at is below its size; at 0 leaves it
            // empty.
            case 2: bytes.resize(at); break;
            case 3: bytes[at] = edges[pick(edges.size())]; break;
            case 4: {
                const auto& bad = badFloats[pick(badFloats.size())];
                // Stops at the packet's end: at 8 in a packet of ten bytes, only the first two
                // bytes of the float are written.
                for (std::size_t i = 0; i < bad.size() && at + i < bytes.size(); ++i) bytes[at + i] = bad[i];
                break;
            }
        }
    }

    // A fixed seed, so that a failure can be repeated with the same packets; each test has its own
    // Mutator and starts the sequence afresh.
    std::mt19937 random_{2026};
};

// Fourteen values: seven floats, then two integers, two flags, a vector, a rotation and a vector.
// The explicit int32_t keeps the integers' type exact in the packet.
Values carState() {
    Values values(7, 0.5f);
    values.insert(values.end(), {std::int32_t{2}, std::int32_t{1}, false, true, Vec3f{1, 2, 3},
                                 Quatf{0, 0, 0, 1}, Vec3f{0, 0, 20}});
    return values;
}

std::vector<std::vector<std::uint8_t>> toServerCorpus() {
    const Pose pose{.position = {1, 0, 2}};
    std::vector<std::vector<std::uint8_t>> corpus;
    for (const ToServer& message : std::initializer_list<ToServer>{
             Hello{.nickname = "NewPlayer7"}, JoinLobby{}, JoinRandom{}, CreateRoom{.name = "Room12"},
             SetVisible{false}, Instantiate{.view = 1001, .name = "CHR", .pose = pose},
             Instantiate{.view = 1002, .name = "FinishedOnline", .pose = pose}, Destroy{1001},
             State{.view = 1001, .values = carState()}, State{.view = 1, .values = {true}}})
        corpus.push_back(encode(message));
    return corpus;
}

// JoinedRoom makes the game actor 2, while the Instantiated messages name owner 1, so what they
// bring belongs to its rival.
std::vector<std::vector<std::uint8_t>> toClientCorpus() {
    const Pose pose{.position = {0, 0, 40}};
    std::vector<std::vector<std::uint8_t>> corpus;
    for (const ToClient& message : std::initializer_list<ToClient>{
             Welcome{}, Refused{"no"}, JoinedLobby{}, JoinRandomFailed{}, CreateRoomFailed{},
             JoinedRoom{.name = "Room3", .actor = 2, .master = 1, .players = {1, 2}}, PlayerJoined{1},
             PlayerLeft{.actor = 1, .master = 2}, Counts{.room = 2, .service = 2},
             Instantiated{.view = 1001, .owner = 1, .name = "tiguan", .pose = pose},
             Instantiated{.view = 1002, .owner = 1, .name = "CanvasStartSvetoforOnline", .pose = pose},
             Instantiated{.view = 1003, .owner = 1, .name = "FinishedOnline", .pose = pose}, Destroyed{1001},
             State{.view = 1001, .values = carState()}, State{.view = 1, .values = {false}}})
        corpus.push_back(encode(message));
    return corpus;
}

TEST(PacketFuzz, TheRoomsTakeBadPacketsAndStillServeAnHonestPair) {
    const std::size_t count = packetCount();
    Mutator mutator;
    const auto corpus = toServerCorpus();

    // The rooms themselves, fed straight, so that the limit on messages a second lets every one be read.
    std::size_t replies = 0;
    // Dropping a peer only notes it here; the loop disconnects it on its next turn, outside the
    // service's own call.
    std::set<RoomService::PeerId> sentAway;
    RoomService service({.send = [&](auto, auto, bool) { ++replies; },
                         .drop = [&](RoomService::PeerId peer) { sentAway.insert(peer); }});
    for (RoomService::PeerId peer = 1; peer <= 4; ++peer) service.connected(peer, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const RoomService::PeerId peer = 1 + i % 4;
        // A hundred packets a second, shared by four peers, makes 25 a second for each; 4000
        // packets last 40 seconds on this clock.
        const double now = i * 0.01;
        // Now and then a peer goes and comes back, as a stranger; one sent away comes back at once.
        if (i % 997 == 0 || sentAway.erase(peer)) {
            service.disconnected(peer);
            service.connected(peer, now);
        }
        // Every fifth packet goes in whole. With ten in the corpus its index is then 0 or 5, the
        // Hello or the first Instantiate.
        service.receive(peer, i % 5 == 0 ? corpus[i % corpus.size()] : mutator.next(corpus), now);
        service.tick(now);
    }
    EXPECT_GT(service.dropped(), count / 2);
    EXPECT_GT(replies, 0u);

    // The real server, through ENet and around it.
    RoomServer server;
    // A plain UDP socket, so these datagrams reach the server's port without belonging to any ENet
    // connection.
    const int raw = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(server.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (std::size_t i = 0; i < count / 10; ++i) {
        const auto bytes = mutator.next(corpus);
        sendto(raw, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    close(raw);
    const auto link = Endpoint::connect("127.0.0.1", server.port);
    std::size_t sent = 0;
    // The server may end this link at any time, so leaving early is no failure and the number sent
    // is not checked. The deadline bounds the loop if the link never ends.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         sent < count / 10 && std::chrono::steady_clock::now() < deadline;) {
        if (const auto event = link->poll(1); event && event->kind == Endpoint::Event::Kind::Disconnected)
            break;
        for (int burst = 0; burst < 20; ++burst, ++sent) link->send(0, mutator.next(corpus), sent % 2 == 0);
    }
    // It goes with a goodbye, or its room might be the one that the honest pair's second player finds.
    link->close(500);

    // The real check on the server: after all this it must still pair two games, carry their race
    // to the end and stop with 0.
    Racer winner(server.address()), loser(server.address());
    raceToTheFinish(winner, loser);
    EXPECT_EQ(server.stop(), 0);
}

TEST(PacketFuzz, AGameTakesBadPacketsFromItsServer) {
    const std::uint16_t port = freePort();
    const auto fake = Endpoint::listen(port, 1, 1);
    Racer racer("127.0.0.1:" + std::to_string(port));
    racer.enter();
    Mutator mutator;
    const auto corpus = toClientCorpus();
    // The peer to send to, empty while the game is not linked, so that nothing goes to a link that
    // has ended.
    std::optional<std::uint32_t> game;
    std::size_t sent = 0;
    // Ten packets go out in each linked frame, so 4000 need 400 such frames; the frame limit of
    // 7000 leaves time for reconnecting, yet ends the test if the game stays away.
    for (std::size_t frames = 0; sent < packetCount() && frames < packetCount() + 3000; ++frames) {
        for (auto event = fake->poll(0); event; event = fake->poll(0)) {
            if (event->kind == Endpoint::Event::Kind::Connected) game = event->peer;
            if (event->kind == Endpoint::Event::Kind::Disconnected) game.reset();
        }
        // What sends it away, a refusal say, does not end the test: it comes back.
        if (racer.rooms().state() == RoomClient::State::Disconnected)
            racer.scene().find<GameManagerOnline>()->ConnectToServer();
        // Every seventh packet is whole. Seven shares no factor with the corpus size of 15, so the
        // whole ones go through 0, 7, 14, 6 and on to every message in turn.
        if (game)
            for (int burst = 0; burst < 10; ++burst, ++sent)
                fake->send(*game, sent % 7 == 0 ? corpus[sent % corpus.size()] : mutator.next(corpus), true);
        racer.player.step();
    }
    // Falls short if the game stopped coming back before the frames ran out.
    EXPECT_EQ(sent, packetCount());
}

}  // namespace
}  // namespace vesk
