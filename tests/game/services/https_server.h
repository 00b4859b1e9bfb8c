/*
 * Gives tests an HTTPS server on the loopback and the authority that signs its certificate.
 * TestAuthority writes keys and certificates into a scratch folder, and TestServer loads them and
 * listens on its own thread. A test fills a map of pages that the request handlers read, so both
 * sides take the mutex. A client accepts the server only if it is given the authority's
 * certificate.
 */
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "playtest/scratch_folder.h"

namespace vesk {

/// Authorities and certificates for the loopback, made afresh by the `openssl` command.
class TestAuthority {
public:
    explicit TestAuthority(const std::string& name) : folder_(scratch_.path()) {
        // The commands' output is discarded, and a non-zero exit throws, so no half-made authority
        // is left for a test to use.
        const auto run = [](const std::string& command) {
            if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
                throw std::runtime_error("openssl failed: " + command);
        };
        const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1";
        run(fmt::format("openssl req -x509 {} -subj '/CN={} authority' -keyout {} -out {}", key, name,
                        (folder_ / "ca.key").string(), authority().string()));
        // This must run second, because it signs with the key and certificate written above.
        // Clients connect by IP address, so the certificate has to list that address as a
        // subjectAltName to match.
        run(
            fmt::format("openssl req -x509 {} -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                        "-CA {} -CAkey {} -keyout {} -out {}",
                        key, authority().string(), (folder_ / "ca.key").string(), serverKey().string(),
                        serverCertificate().string()));
    }

    std::filesystem::path authority() const { return folder_ / "ca.pem"; }
    std::filesystem::path serverKey() const { return folder_ / "server.key"; }
    std::filesystem::path serverCertificate() const { return folder_ / "server.pem"; }

private:
    // Declared before folder_, since members are built in order and folder_ takes its path from
    // here.
    ScratchFolder scratch_;
    std::filesystem::path folder_;
};

/// An HTTPS server on the loopback, on a port of its own, until it goes.
class TestServer {
public:
    explicit TestServer(const TestAuthority& certificates)
        : server_(certificates.serverCertificate().c_str(), certificates.serverKey().c_str()) {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request.path, response);
        });
        // Binding before the thread starts means the port is known once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~TestServer() {
        {
            // The flag is set under the lock, so that a stalled answer cannot check it and then
            // miss the wake-up. Stalled answers are woken before the join, which could otherwise
            // last up to their 30 s.
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        released.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string address() const { return fmt::format("https://127.0.0.1:{}/", port_); }

    void serve(const std::string& path, std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        pages_[path] = {std::move(body), status};
    }

    /// Answers that path only once the server goes, or after 30 s.
    void stall(const std::string& path) { serve(path, "late", 0); }

private:
    struct Page {
        std::string body;
        int status;  // 0 stalls
    };

    void answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        const auto found = pages_.find(path);
        // The page is copied because the wait below gives up the lock, and serve() may replace the
        // entry meanwhile.
        const Page page = found == pages_.end() ? Page{"Not found", 404} : found->second;
        if (page.status == 0) released.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        response.status = page.status == 0 ? 200 : page.status;
        if (page.status / 100 == 3)
            response.set_header("Location", page.body);  // a redirect's body is where it leads
        else
            response.set_content(page.body, "text/plain");
    }

    std::map<std::string, Page> pages_;
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released;
    bool released_ = false;
};

}  // namespace vesk
