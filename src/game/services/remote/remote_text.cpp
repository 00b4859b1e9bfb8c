/*
 * Fetches text through the shared web client and turns such text into numbers, with an empty
 * optional for text that does not qualify.
 */
#include "game/services/remote/remote_text.h"

#include "engine/core/text.h"
#include "game/services/outside.h"

namespace vesk {

void fetchRemoteText(Component& owner, const std::string& file,
                     std::function<void(const std::string&)> onText) {
    // The handler keeps its own copies of `file` and `onText`, because the reply may come after
    // this call has returned.
    webClient(owner.game()).get(owner, "Pamlo/" + file, [&owner, file, onText](const WebReply& reply) {
        if (reply.ok()) return onText(reply.text);
        if (reply.outcome == WebReply::Outcome::NoAddress)
            owner.log().info("{}: {}", file, reply.error);
        else
            owner.log().warning("{}: {}", file, reply.error);
    });
}

std::optional<int> parseWholeNumber(std::string_view text) {
    text = trimmed(text);
    // Drops one plus, so "+7" is read as "7", but "+-7" keeps it and is not taken for -7.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    return parseNumber<int>(text);
}

std::optional<double> parseVersion(std::string_view text) {
    text = trimmed(text);
    // "1.6" passes; "1.6.2" has two points and gives none, as do signs and exponents.
    const bool plain = !text.empty() && std::ranges::count(text, '.') <= 1 &&
                       std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    return plain ? parseNumber<double>(text) : std::nullopt;
}

}  // namespace vesk
