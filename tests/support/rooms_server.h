/*
 * Gives tests a real room server on a loopback UDP port and, if wanted, a slow and lossy network
 * in front of it. RoomServer forks and executes the program, and its constructor waits until the
 * port shows as bound or ten seconds have passed; stop() or the destructor ends it. Relay forwards
 * datagrams both ways on a thread of its own. Games are pointed at the address() of either one.
 */
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vesk {

/// A UDP port that nothing held a moment ago.
inline std::uint16_t freePort() {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Port 0 lets the kernel choose, and getsockname() tells which it chose. The probe must be
    // closed before the server can bind that port.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

/// The real `vesk-rooms`, beside the test's own program, on a port of its own, with any further options.
class RoomServer {
public:
    explicit RoomServer(std::vector<std::string> options = {}) : port(freePort()) {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vesk-rooms";
        options.insert(options.begin(), {program, "--port", std::to_string(port)});
        std::vector<char*> arguments;
        // The pointers lead into the strings of options, which must therefore be complete by now
        // and stay unchanged until execv().
        for (std::string& each : options) arguments.push_back(each.data());
        arguments.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execv(program.c_str(), arguments.data());
            // Reached only if execv() fails. _exit() skips the exit handlers inherited from the
            // test process, and stop() then reports 127.
            _exit(127);
        }
        awaitPort();
    }
    ~RoomServer() { stop(); }

    /// SIGTERM, and how it ended: 0 for a clean stop.
    int stop() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // With the pid cleared, a second call, such as the destructor's, returns the saved status
        // and signals nobody.
        pid_ = 0;
        // A server that dies of the SIGTERM itself gives 128 + 15 = 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    const std::uint16_t port;

private:
    /// Until the server holds its port, as the kernel's table of UDP sockets tells.
    void awaitPort() const {
        // The table writes ports as four upper-case hex digits, so 40000 is sought as :9C40. UDP
        // has no handshake by which to probe the server instead.
        const std::string bound = fmt::format(":{:04X}", port);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream table("/proc/net/udp");
            for (std::string slot, local, rest; table >> slot >> local && std::getline(table, rest);)
                if (local.ends_with(bound)) return;
            std::this_thread::yield();
        }
        ADD_FAILURE() << "vesk-rooms did not open port " << port;
    }

    pid_t pid_ = 0;
    int status_ = -1;
};

/// Passes UDP between the games and the server, holding each datagram back and losing some, either way.
class Relay {
public:
    Relay(std::uint16_t serverPort, std::chrono::milliseconds delay, double loss)
        : port(freePort()),
          delay_(delay),
          loss_(loss),
          server_{
              .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}} {
        front_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(front_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Started last, when the socket is bound and the members that run() uses are set.
        thread_ = std::thread([this] { run(); });
    }
    ~Relay() {
        running_ = false;
        // The thread uses the sockets, so it must end before they close. Datagrams still held are
        // dropped.
        thread_.join();
        close(front_);
        for (const Client& client : clients_) close(client.back);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    const std::uint16_t port;

private:
    using Clock = std::chrono::steady_clock;
    // A socket for each game keeps the games apart: the server sees different senders, and the
    // socket on which a reply arrives tells whose it is.
    struct Client {
        sockaddr_in from;
        int back;  // its own socket toward the server
    };
    struct Held {
        Clock::time_point due;
        int socket;
        sockaddr_in to;
        std::vector<char> bytes;
    };

    void run() {
        std::vector<Held> held;
        std::vector<char> buffer(2048);
        while (running_) {
            std::vector<pollfd> waiting{{front_, POLLIN, 0}};
            for (const Client& client : clients_) waiting.push_back({client.back, POLLIN, 0});
            // Waits at most 1 ms, so that held datagrams leave on time and a cleared running_ is
            // noticed even when nothing arrives.
            poll(waiting.data(), waiting.size(), 1);
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                if (!(waiting[i].revents & POLLIN)) continue;
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const auto size = recvfrom(waiting[i].fd, buffer.data(), buffer.size(), 0,
                                           reinterpret_cast<sockaddr*>(&from), &length);
                // The draw is below 1 and may be 0, so a loss of 0 drops nothing and a loss of 1
                // everything.
                if (size <= 0 || chance_(random_) < loss_) continue;
                std::vector<char> bytes(buffer.begin(), buffer.begin() + size);
                // Entry 0 is the front socket, so entry i belongs to clients_[i - 1]. A client
                // added in this pass is polled from the next one on.
                if (i == 0)
                    held.push_back({Clock::now() + delay_, clientFor(from).back, server_, std::move(bytes)});
                else
                    held.push_back({Clock::now() + delay_, front_, clients_[i - 1].from, std::move(bytes)});
            }
            // The test also sends: a datagram that is due goes out once and leaves the list.
            std::erase_if(held, [](const Held& each) {
                if (each.due > Clock::now()) return false;
                sendto(each.socket, each.bytes.data(), each.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&each.to), sizeof each.to);
                return true;
            });
        }
    }

    // The reference lasts until another client is added, since the vector may then move; run()
    // copies the socket out at once.
    Client& clientFor(const sockaddr_in& from) {
        for (Client& client : clients_)
            if (client.from.sin_port == from.sin_port && client.from.sin_addr.s_addr == from.sin_addr.s_addr)
                return client;
        return clients_.emplace_back(Client{from, socket(AF_INET, SOCK_DGRAM, 0)});
    }

    std::chrono::milliseconds delay_;
    double loss_;
    sockaddr_in server_;
    int front_ = -1;
    std::vector<Client> clients_;
    std::mt19937 random_{8};
    std::uniform_real_distribution<double> chance_{0, 1};
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

}  // namespace vesk
