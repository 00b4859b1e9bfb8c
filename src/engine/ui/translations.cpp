/*
 * Loads English first and the device's language second into the same map, so a term that the
 * second lacks keeps its English text. Within one language, a term that stands in several files
 * takes the text of the file read last.
 */
#include "engine/ui/translations.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"

namespace vesk {

Translations::Translations(Game& game) {
    for (const std::string& language : {std::string("English"), game.shared<Device>().language()})
        for (const std::string& name : game.resources.names("text"))
            if (name.starts_with(language + "/")) {
                const Data terms = game.resources.file("text", name);
                for (const auto& [term, text] : terms.entries()) texts_[term] = text.text();
            }
}

const std::string& Translations::operator[](const std::string& term) const {
    const auto found = texts_.find(term);
    if (found == texts_.end()) throw std::runtime_error(fmt::format("text/ has no term '{}'", term));
    return found->second;
}

}  // namespace vesk
