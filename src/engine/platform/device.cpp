/*
 * Answers questions about the machine through getifaddrs and SDL, unless a simulated run has
 * forced the answer.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fmt/format.h>

namespace vesk {

bool Device::reachable() const {
    if (forcedReachability) return *forcedReachability;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    // Of the three flags, exactly up and running may be set; the loopback has the third and fails
    // the comparison.
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if ((each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
    return false;
}

std::string Device::builtVersion() { return VESK_VERSION; }

void Device::openAddress(const std::string& address) {
    // Noted before the attempt, so an address that fails to open is remembered too.
    openedAddresses.push_back(address);
    if (opensAddresses && SDL_OpenURL(address.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}

std::string Device::language() const {
    static const std::map<std::string, std::string> names{
        {"de", "German"},   {"en", "English"},   {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
        {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"zh", "Chinese"}};
    // SDL lists locales by preference and only the first counts. No locale gives "English", one
    // outside the table "Unknown". A single SDL_free releases the whole list.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "English";
    const auto found = names.find(locales->language);
    return found == names.end() ? "Unknown" : found->second;
}

}  // namespace vesk
