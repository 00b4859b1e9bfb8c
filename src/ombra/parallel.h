#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vesk::ombra {

/// Calls `work(i)` for each i below `count`, on at most half the cores: the game is drawing meanwhile.
void inParallel(int count, const auto& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    const int threads = std::min({count, int(std::thread::hardware_concurrency()) / 2, 4});
    std::vector<std::future<void>> others;
    for (int i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& other : others) other.get();
}

}  // namespace vesk::ombra
