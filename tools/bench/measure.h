/*
 * Times a piece of work in wall-clock milliseconds, and takes the middle of three results so that
 * one stray run doesn't sway it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace vesk::bench {

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(const auto& run) {
    std::array results{run(), run(), run()};
    std::ranges::sort(results);
    return results[1];
}

}  // namespace vesk::bench
