/*
 * Cuts, rewrites and orders text. Most of it works on single bytes; only the writing out of
 * controls goes letter by letter, through takeLetter. The cutting functions return views into the
 * caller's text, which must outlive them, and splitWords builds on them but copies its words.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace vesk {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    // Text of nothing but blanks has no first letter, and substr from npos would throw.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = trimmed(text); !text.empty(); text = trimmed(text)) {
        // The opening quote is skipped and the word runs to the next one, so `"a b" c` gives `a b`
        // and `c`. A quote further inside a word is an ordinary character, and one that is never
        // closed takes all that is left.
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

std::string withControlsWrittenOut(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t letter = takeLetter(rest);
        const std::string_view bytes = text.substr(0, text.size() - rest.size());
        text = rest;
        // C0 and C1 controls, DEL, and bytes that are no letter (the replacement letter itself is one).
        const bool broken = letter == U'\ufffd' && bytes != "\xef\xbf\xbd";
        if (letter >= 0x20 && (letter < 0x7f || letter >= 0xa0) && !broken) {
            out += bytes;
            continue;
        }
        // A C1 control such as U+0085 is two bytes long and comes out as \xc2\x85. The cast keeps
        // such bytes from being formatted as negative numbers where char is signed.
        for (const char byte : bytes) {
            if (byte == '\n')
                out += "\\n";
            else if (byte == '\r')
                out += "\\r";
            else if (byte == '\t')
                out += "\\t";
            else
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        }
    }
    return out;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so `with` may itself contain `what`.
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string withThousands(int number) {
    std::string text = std::to_string(number);
    // 12500 gets its comma at 5 - 3 = 2. For a negative number the bound is 1, so that -500 gets
    // none behind its sign.
    for (auto at = std::ssize(text) - 3; at > (number < 0); at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The run of digits at the start, without its leading zeros.
std::string_view numberAt(std::string_view text, size_t& length) {
    // The length counts the leading zeros too, so that the caller can step over the whole run:
    // "007" gives "7" and 3.
    length = 0;
    while (length < text.size() && isDigit(text[length])) ++length;
    std::string_view digits = text.substr(0, length);
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
    return digits;
}

}  // namespace

bool numberAwareLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t lengthA = 0, lengthB = 0;
            const std::string_view numberA = numberAt(a.substr(i), lengthA),
                                   numberB = numberAt(b.substr(j), lengthB);
            // Without leading zeros the longer number is the greater, and at equal length
            // characters sort as values do. Nothing is converted, so no number is too long.
            if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
            if (numberA != numberB) return numberA < numberB;
            i += lengthA;
            j += lengthB;
        } else if (a[i] != b[j]) {
            return a[i] < b[j];
        } else {
            ++i;
            ++j;
        }
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // "01" and "1" count alike; keep an order all the same
}

}  // namespace vesk
