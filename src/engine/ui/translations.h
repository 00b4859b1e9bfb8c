#pragma once

#include "engine/core/data.h"

namespace vesk {

class Game;

/// The texts for terms, from `text/English/`, overlaid by the folder of the device's language where there is
/// one.
class Translations {
public:
    explicit Translations(Game& game);

    const std::string& operator[](const std::string& term) const;  ///< throws on an unknown term

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace vesk
