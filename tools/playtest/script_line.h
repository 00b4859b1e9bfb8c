#pragma once

#include "playtest/player.h"

namespace vesk {

/// The words of one line, taken from the left.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool done() const { return next_ == words_.size(); }
    bool nextIsNumber() const;
    bool take(std::string_view expected);  ///< only if that word is next
    std::string word();
    float number() { return Data(word()).number(); }
    Vec2 point();
    Preference literal();  ///< quoted words are texts, and numbers with a point floats

private:
    std::string text_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// A VALUE, read afresh at each call.
std::function<std::string()> takeValue(ScriptLine& line, Player& player);

/// A CHECK. It gives nothing while it holds, and otherwise what is there.
std::function<std::optional<std::string>()> takeCheck(ScriptLine& line, Player& player);

/// The component and the field that "Component.field" names on a node.
std::pair<Component&, const Field&> fieldOf(Node& node, std::string_view name);

}  // namespace vesk
