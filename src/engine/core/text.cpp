#include "engine/core/text.h"

namespace vesk {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = trimmed(text); !text.empty(); text = trimmed(text)) {
        const auto [word, rest] = text[0] == '"' ? splitOnce(text.substr(1), '"') : splitOnce(text, ' ');
        words.emplace_back(word);
        text = rest;
    }
    return words;
}

std::pair<std::string_view, std::string_view> splitOnce(std::string_view text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string withThousands(int number) {
    std::string text = std::to_string(number);
    for (auto at = std::ssize(text) - 3; at > (number < 0); at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

}  // namespace vesk
