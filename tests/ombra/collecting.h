/*
 * Wraps the library's raw handles and strings for the tests, so that worlds and collectors are
 * freed with their last owner and channels can be looked up by name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ombra/ombra.h"

namespace vesk::ombra {

using Owned = std::shared_ptr<void>;

inline Owned ownWorld(OmbraHandle world) { return {world, freeWorld}; }
inline Owned newCollector(int preset) { return {createCollector(preset), freeCollector}; }

// The text must not be null. It is copied before the temporary owner frees it at the end of the
// statement.
inline std::string takeString(char* text) { return std::unique_ptr<char, void (*)(void*)>(text, free).get(); }

inline std::map<std::string, OmbraHandle> channel(const Owned& collector, int type) {
    std::vector<const char*> names(collectorGetChannelSize(collector.get(), type));
    std::vector<OmbraHandle> items(names.size());
    collectorGetChannel(collector.get(), type, names.data(), items.data());
    std::map<std::string, OmbraHandle> named;
    // A name that occurs twice in a channel fails the test here.
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(named.emplace(names[i], items[i]).second);
    return named;
}

}  // namespace vesk::ombra
