#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace vesk {

/// What became of a request for a small text.
struct WebReply {
    enum class Outcome { Text, Failed, NoAddress };
    Outcome outcome = Outcome::Failed;
    std::string text;   ///< the body, when there is one
    std::string error;  ///< why not, otherwise

    bool ok() const { return outcome == Outcome::Text; }
};

/// Fetches small texts with HTTPS GET, one worker thread for all, with the server's certificate checked. Only
/// a reply of status 200 is a text, and a redirect may lead to HTTPS only. Replies reach the main thread at
/// the start of a frame, and none waits for the network; neither does quitting.
class WebClient final : public System {
public:
    struct Settings {
        std::string base;  ///< an HTTPS address that the paths follow; with none every request fails
        std::filesystem::path caFile;  ///< an authority to trust besides the system's
        float timeout = 10;            ///< seconds for the whole request
        std::size_t mostBytes = 64 << 10;
    };

    explicit WebClient(Settings settings);
    ~WebClient() override;

    /// Asks for `path` below the base address. `done` runs unless `owner` is gone by then.
    void get(Object& owner, const std::string& path, std::function<void(const WebReply&)> done);
    Settings& settings() { return settings_; }  ///< to change before the first request

private:
    struct Worker;
    struct Waiting {
        Ref<Object> owner;
        std::function<void(const WebReply&)> done;
    };

    void beginFrame() override;

    Settings settings_;
    std::map<std::uint64_t, Waiting> waiting_;
    std::vector<std::pair<std::uint64_t, WebReply>> early_;  // failed before reaching the worker
    std::uint64_t made_ = 0;
    std::unique_ptr<Worker> worker_;
};

}  // namespace vesk
