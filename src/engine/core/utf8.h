#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace vesk {

/// Takes one letter off the front of a text that is not empty. A broken one becomes the replacement letter.
inline char32_t takeLetter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    const int length = std::countl_one(first);
    char32_t code = first & (0x7F >> length);
    text.remove_prefix(1);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text[0] & 0xC0) != 0x80) return U'\ufffd';
        code = code << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    return length == 1 || length > 4 ? U'\ufffd' : code;
}

inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters.push_back(takeLetter(text));
    return letters;
}

}  // namespace vesk
