/*
 * Fetches texts over HTTPS on a worker thread and hands the replies over in beginFrame. get files
 * the callback under a number and queues the address; the worker runs the transfers with libcurl's
 * multi interface and puts the results in finished, from which beginFrame calls back. One mutex
 * guards queued, finished and stopping, while the transfers belong to the worker. Failures before
 * a request reaches the worker return through early_, so get itself does not call back.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace vesk {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read the authority in '{}'", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The system's authorities and the added one, as one PEM text; nothing when none is added.
std::string authorities(const std::filesystem::path& added) {
    if (added.empty()) return {};
    const char* system = curl_version_info(CURLVERSION_NOW)->cainfo;
    std::string all;
    try {
        all = contents(system ? system : "/etc/ssl/certs/ca-certificates.crt") + "\n";
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): nothing to mend
        // A system without a bundle still trusts the added authority.
    }
    return all + contents(added);
}

WebReply failure(std::string why, WebReply::Outcome outcome = WebReply::Outcome::Failed) {
    return {.outcome = outcome, .error = std::move(why)};
}

}  // namespace

struct WebClient::Worker {
    struct Transfer {
        std::uint64_t id;
        CURL* easy;
        std::string url, body;
        std::size_t mostBytes;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE]{};
    };

    explicit Worker(const Settings& settings) : settings(settings) {
        static std::once_flag initialised;
        std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts short a poll that could otherwise sleep for up to a second. The join comes before
        // the cleanup because the thread uses multi until it ends. Requests still open get no
        // reply.
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void ask(std::uint64_t id, std::string url) {
        {
            const std::lock_guard lock(mutex);
            queued.emplace_back(id, std::move(url));
        }
        curl_multi_wakeup(multi);
    }

    void reply(std::uint64_t id, WebReply answer) {
        const std::lock_guard lock(mutex);
        finished.emplace_back(id, std::move(answer));
    }

    // curl passes 1 as the size, so count is in bytes. With a limit of 1000 and 900 kept, 100 more
    // fit, while 101 end the transfer with a write error; tooLarge tells outcome the real reason.
    static std::size_t keep(char* data, std::size_t, std::size_t count, void* owner) {
        Transfer& transfer = *static_cast<Transfer*>(owner);
        if (transfer.body.size() + count > transfer.mostBytes) {
            transfer.tooLarge = true;
            return 0;  // ends the transfer
        }
        transfer.body.append(data, count);
        return count;
    }

    void begin(std::uint64_t id, const std::string& url) {
        // Held on the heap, so the pointers given to curl stay valid when ownership moves into the
        // map.
        auto transfer =
            std::make_unique<Transfer>(Transfer{id, curl_easy_init(), url, {}, settings.mostBytes});
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout * 1000));
        // Stops a reply whose announced size is too large; keep stops one that grows past the
        // limit unannounced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.mostBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vesk");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::keep);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (!trusted.empty()) {
            // With NOCOPY curl reads from trusted itself, so that string must stay unchanged while
            // transfers exist; the blob struct need not.
            curl_blob blob{trusted.data(), trusted.size(), CURL_BLOB_NOCOPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
        curl_multi_add_handle(multi, easy);
        transfers.emplace(easy, std::move(transfer));
    }

    WebReply outcome(const Transfer& transfer, CURLcode code) const {
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return failure(fmt::format("the text is larger than {} KiB", settings.mostBytes >> 10));
        if (code != CURLE_OK) return failure(transfer.error[0] ? transfer.error : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) return failure(fmt::format("the server answered {}", status));
        return {.outcome = WebReply::Outcome::Text, .text = transfer.body};
    }

    void end(CURL* easy, CURLcode code) {
        const auto found = transfers.find(easy);
        // The outcome comes first, as it asks the handle for the status. The Transfer goes last,
        // because curl holds pointers into it until the cleanup.
        reply(found->second->id, outcome(*found->second, code));
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        transfers.erase(found);
    }

    void run() {
        for (;;) {
            std::vector<std::pair<std::uint64_t, std::string>> asked;
            {
                const std::lock_guard lock(mutex);
                if (stopping) break;
                asked.swap(queued);
            }
            for (const auto& [id, url] : asked) begin(id, url);
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) end(message->easy_handle, message->data.result);
            // Sleeps until a transfer has something to do, a wakeup comes or a second passes. A
            // wakeup sent before the poll begins still counts, so a request queued just after the
            // swap is not left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    const Settings& settings;
    std::string trusted = authorities(settings.caFile);
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::string>> queued;
    std::vector<std::pair<std::uint64_t, WebReply>> finished;
    bool stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;  // the worker's own
    CURLM* multi = nullptr;
    std::thread thread;
};

WebClient::WebClient(Settings settings) : settings_(std::move(settings)) {
    // An empty base stays empty, since get takes that to mean no address is set.
    if (!settings_.base.empty() && !settings_.base.ends_with('/')) settings_.base += '/';
}

WebClient::~WebClient() = default;

void WebClient::get(Object& owner, const std::string& path, std::function<void(const WebReply&)> done) {
    const std::uint64_t id = ++made_;
    waiting_.emplace(id, Waiting{owner, std::move(done)});
    if (settings_.base.empty()) {
        early_.emplace_back(id, failure("no address is set for the remote texts (--remote URL)",
                                        WebReply::Outcome::NoAddress));
        return;
    }
    try {
        // Made at the first request, so an unused client starts no thread. If this throws, worker_
        // stays empty and the next get tries again.
        if (!worker_) worker_ = std::make_unique<Worker>(settings_);
        worker_->ask(id, settings_.base + path);
    } catch (const std::exception& problem) {
        early_.emplace_back(id, failure(problem.what()));
    }
}

void WebClient::beginFrame() {
    auto replies = std::exchange(early_, {});
    if (worker_) {
        const std::lock_guard lock(worker_->mutex);
        // Replies are only moved out under the lock. Callbacks run after its release, because one
        // that calls get would lock the same mutex again in ask.
        for (auto& each : std::exchange(worker_->finished, {})) replies.push_back(std::move(each));
    }
    for (const auto& [id, reply] : replies) {
        const auto found = waiting_.find(id);
        if (found == waiting_.end()) continue;
        const Waiting waiting = std::move(found->second);
        // Taken out before the call, so that done may add requests to waiting_. Early failures it
        // causes wait in early_ for the next frame.
        waiting_.erase(found);
        if (waiting.owner) waiting.owner->guard([&] { waiting.done(reply); });
    }
}

}  // namespace vesk
