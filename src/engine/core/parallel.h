#pragma once

#include <functional>

namespace vesk {

/// Calls `work(i)` for each i below `count`, spread over the cores, and returns when all are done.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace vesk
