/*
 * Checks that whole-number ranges include their start and exclude their end, and that an empty
 * range gives its start.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <set>

namespace vesk {
namespace {

TEST(Random, WholeRangesHoldTheirStartButNotTheirEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.range(4, 4), 4);
}

}  // namespace
}  // namespace vesk
