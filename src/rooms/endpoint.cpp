/*
 * Wraps an ENet host so that the rest of the program sees numbered peers, byte messages and
 * events. listen and connect build the host, and poll drives it: connects, arrivals and timeouts
 * are noticed while it runs, so it must be called regularly. A peer's number is its place in
 * ENet's peer array, which ENet uses again after a disconnect. Hence a number means the same peer
 * only until its Disconnected event.
 */
#include "rooms/endpoint.h"

#include <charconv>
#include <stdexcept>

#include <enet/enet.h>

#include "rooms/protocol.h"

namespace vesk::rooms {
namespace {

constexpr std::size_t channels = 2;
// ms: a silent peer counts as lost after at least five and at most ten seconds. A game that loads a scene,
// or a phone on a poor line, may say nothing for a few.
constexpr enet_uint32 timeoutLimit = 32, timeoutLeast = 5000, timeoutMost = 10000;
// ms: a server that is there answers a connect within a round trip; these leave room for a few lost tries.
constexpr enet_uint32 connectLeast = 2000, connectMost = 3000;

}  // namespace

// Ties ENet's start and stop to one object, so a throw halfway through listen or connect still
// releases everything.
struct Endpoint::Host {
    ENetHost* host = nullptr;

    Host() {
        // A constructor that throws gets no destructor call, so a failed start is not matched by a
        // deinitialize.
        if (enet_initialize() != 0) throw std::runtime_error("the network could not be started");
    }
    ~Host() {
        // Null when enet_host_create failed. The host has to go before the library is shut down.
        if (host) enet_host_destroy(host);
        enet_deinitialize();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Gives null for a number past the array; the place itself may belong to no connected peer, so
    // callers check its state where that matters.
    ENetPeer* peer(std::uint32_t id) const { return id < host->peerCount ? &host->peers[id] : nullptr; }
    std::uint32_t idOf(const ENetPeer* peer) const { return static_cast<std::uint32_t>(peer - host->peers); }
};

Endpoint::Endpoint(std::unique_ptr<Host> host) : host_(std::move(host)) {}

// Defined here because unique_ptr needs the complete Host to delete it, and the header only
// declares it.
Endpoint::~Endpoint() = default;

std::unique_ptr<Endpoint> Endpoint::listen(std::uint16_t port, std::size_t mostPeers,
                                           std::size_t perAddress) {
    auto host = std::make_unique<Host>();
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    // The two zeros set no bandwidth limit in either direction.
    host->host = enet_host_create(&address, mostPeers, channels, 0, 0);
    if (!host->host) throw std::runtime_error("port " + std::to_string(port) + " could not be opened");
    // ENet leaves a connect beyond this unanswered, before it takes a place.
    host->host->duplicatePeers = perAddress;
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<Endpoint>(new Endpoint(std::move(host)));
}

std::unique_ptr<Endpoint> Endpoint::connect(const std::string& hostName, std::uint16_t port,
                                            const std::string& from) {
    auto host = std::make_unique<Host>();
    ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
    if (!from.empty() && enet_address_set_host_ip(&local, from.c_str()) != 0)
        throw std::runtime_error("'" + from + "' is not an address");
    // One peer is enough for a client: the server, which therefore has number 0.
    host->host = enet_host_create(from.empty() ? nullptr : &local, 1, channels, 0, 0);
    if (!host->host) throw std::runtime_error("the network could not be started");
    // The address is filled in below. A lookup through the name service blocks the caller until it
    // is answered.
    ENetAddress address{.host = 0, .port = port};
    // A numeric address needs no name service.
    if (enet_address_set_host_ip(&address, hostName.c_str()) != 0 &&
        enet_address_set_host(&address, hostName.c_str()) != 0)
        throw std::runtime_error("there is no host '" + hostName + "'");
    // Only queues the request. Success or failure shows up later, through poll.
    ENetPeer* server = enet_host_connect(host->host, &address, channels, protocolVersion);
    if (!server) throw std::runtime_error("the network could not be started");
    enet_peer_timeout(server, timeoutLimit, connectLeast,
                      connectMost);  // the longer wait comes once connected
    return std::unique_ptr<Endpoint>(new Endpoint(std::move(host)));
}

void Endpoint::send(std::uint32_t id, std::span<const std::uint8_t> bytes, bool reliable) {
    ENetPeer* peer = host_->peer(id);
    // Messages to a peer that is still connecting, leaving or gone are dropped without notice.
    if (!peer || peer->state != ENET_PEER_STATE_CONNECTED) return;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once the send succeeds; after a failure it is still ours to destroy.
    if (enet_peer_send(peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

void Endpoint::drop(std::uint32_t id) {
    if (ENetPeer* peer = host_->peer(id)) enet_peer_disconnect_later(peer, 0);
}

std::optional<Endpoint::Event> Endpoint::poll(int milliseconds) {
    ENetEvent event;
    // A negative wait would turn into a huge unsigned one. An error, like a quiet wait, returns
    // nothing.
    if (enet_host_service(host_->host, &event, static_cast<enet_uint32>(std::max(milliseconds, 0))) <= 0) {
        enet_host_flush(host_->host);
        return std::nullopt;
    }
    const std::uint32_t id = host_->idOf(event.peer);
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // Replaces the short limits that connect set, which would lose a peer that pauses
            // during play.
            enet_peer_timeout(event.peer, timeoutLimit, timeoutLeast, timeoutMost);
            return Event{.kind = Event::Kind::Connected, .peer = id};
        case ENET_EVENT_TYPE_DISCONNECT: return Event{.kind = Event::Kind::Disconnected, .peer = id};
        case ENET_EVENT_TYPE_RECEIVE: {
            Event received{.kind = Event::Kind::Received, .peer = id};
            // Copied first, since the received packet is ours to destroy and its data goes with
            // it.
            received.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            return received;
        }
        default: return std::nullopt;
    }
}

void Endpoint::close(int milliseconds) {
    for (std::size_t i = 0; i < host_->host->peerCount; ++i)
        if (host_->host->peers[i].state == ENET_PEER_STATE_CONNECTED)
            enet_peer_disconnect(&host_->host->peers[i], 0);
    enet_host_flush(host_->host);
    ENetEvent event;
    // Rounds are counted, not time, so 300 allows at most six waits of 50 ms, fewer milliseconds
    // if events cut them short. Late messages are thrown away, but their packets still have to be
    // freed.
    for (int waited = 0; waited < milliseconds && enet_host_service(host_->host, &event, 50) >= 0;
         waited += 50)
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
}

std::optional<std::pair<std::string, std::uint16_t>> splitAddress(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return std::pair{address, static_cast<std::uint16_t>(defaultPort)};
    int port = 0;
    const char *from = address.data() + colon + 1, *to = address.data() + address.size();
    const auto [end, mistake] = std::from_chars(from, to, port);
    // The whole rest must be a number: "host:80x" stops at the x, "host:" has no digits, and an
    // overflow reports an error. A colon at the start leaves no host.
    if (mistake != std::errc{} || end != to || port < 1 || port > 65535 || colon == 0) return std::nullopt;
    return std::pair{address.substr(0, colon), static_cast<std::uint16_t>(port)};
}

}  // namespace vesk::rooms
