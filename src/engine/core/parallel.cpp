/*
 * Threads, the caller among them, draw indices from one atomic counter, so each index is handed
 * out once and a slow item holds up only its own thread.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vesk {

void inParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto share = [&] {
        while (true) {
            const int i = next++;
            if (i >= count) return;
            work(i);
        }
    };
    // One core stays free for the loading screen.
    std::vector<std::future<void>> helpers(std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 2);
    for (auto& helper : helpers) helper = std::async(std::launch::async, share);
    share();
    // Waits, and rethrows here what a helper's work threw.
    for (auto& helper : helpers) helper.get();
}

}  // namespace vesk
