/*
 * Cleans the configuration's bytes into valid UTF-8 once, on construction, and then answers each
 * read by plain substring search. The reads work out offsets with valueStart and cut the text in
 * slice, where a missing or misplaced end marker becomes an exception. They leave the text
 * unchanged, so they can run in any order. The free functions turn the cut pieces into numbers, id
 * lists and button numbers, and build the numbered keys.
 */
#include "game/promotions/RemoteConfigText.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t validSequence(std::string_view text) {
    // Needs at least one byte, which the loop in asUtf8 guarantees.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned minimum = 0, code = 0;
    if (lead < 0x80) return 1;
    // minimum is the smallest code that needs this length, so overlong forms fail below: C0 80
    // decodes to 0, less than 0x80.
    if ((lead & 0xE0) == 0xC0) length = 2, minimum = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, minimum = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, minimum = 0x10000, code = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 x 64 + 41 = 233,
        // which is U+00E9.
        code = (code << 6) | (next & 0x3F);
    }
    // Surrogate halves and codes above U+10FFFF are not characters in UTF-8 either.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string asUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = validSequence(bytes);
        if (length == 0) {
            out += kReplacement;
            // Only one byte is skipped, so good text right after a broken lead survives: E2 41
            // becomes U+FFFD and "A".
            bytes.remove_prefix(1);
        } else {
            out += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

RemoteConfigText::RemoteConfigText(std::string_view bytes) : text_(asUtf8(bytes)) {}

long RemoteConfigText::valueStart(std::string_view key) const {
    const std::size_t found = text_.find(key);
    const long position = found == std::string::npos ? -1 : static_cast<long>(found);
    // A missing key is no error yet: "aniads=" then gives -1 + 7 = 6, and the read fails only if
    // slice finds no end marker from there.
    return position + static_cast<long>(key.size());
}

std::string RemoteConfigText::slice(long start, std::string_view endMarker, long searchFrom) const {
    // A long missing key can put the offset beyond the end of a short text; that is reported like
    // a missing marker.
    if (start < 0 || searchFrom < 0 || static_cast<std::size_t>(searchFrom) > text_.size())
        throw RemoteConfigError("no end marker \"" + std::string(endMarker) + "\"");
    const std::size_t end = text_.find(endMarker, static_cast<std::size_t>(searchFrom));
    if (end == std::string::npos) throw RemoteConfigError("no end marker \"" + std::string(endMarker) + "\"");
    // Possible only through valueEndingAfter, whose search may begin before the value; value
    // searches from the value's own start.
    if (static_cast<long>(end) < start) throw RemoteConfigError("\"" + std::string(endMarker) + "\" lies before its value");
    // A marker directly at the start gives an empty value, which is valid as text but is refused
    // by parseConfigInt.
    return text_.substr(static_cast<std::size_t>(start), end - static_cast<std::size_t>(start));
}

std::string RemoteConfigText::value(std::string_view key, std::string_view endMarker) const {
    const long start = valueStart(key);
    return slice(start, endMarker, start);
}

int RemoteConfigText::integer(std::string_view key, std::string_view endMarker) const {
    return parseConfigInt(value(key, endMarker));
}

std::string RemoteConfigText::valueEndingAfter(std::string_view key, std::string_view endMarker, std::string_view anchorKey) const {
    return slice(valueStart(key), endMarker, valueStart(anchorKey));
}

int parseConfigInt(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this test "--5" would be read as 5.
    if (text.empty() || text.front() == '+' || text.front() == '-') throw RemoteConfigError("not an integer");
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Digits must run to the end of the piece, so "12a" is refused, as is a number too large for
    // long long.
    if (error != std::errc() || end != text.data() + text.size()) throw RemoteConfigError("not a 32-bit integer");
    // The wider type holds 2147483648, so the smallest int can be reached by negating it.
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RemoteConfigError("not a 32-bit integer");
    return static_cast<int>(value);
}

std::vector<int> parseIdList(std::string_view text) {
    constexpr std::size_t kIdLength = 9;
    std::vector<int> ids;
    // Eighteen characters give two ids. A shorter last piece is still parsed, and a separator
    // would shift every later cut. Empty text gives an empty list.
    for (std::size_t at = 0; at < text.size(); at += kIdLength) ids.push_back(parseConfigInt(text.substr(at, kIdLength)));
    return ids;
}

int buttonVariant(std::string_view word) {
    // The position in this list is the button number, so reordering the words changes which button
    // appears.
    constexpr std::array<std::string_view, 9> kWords = {"vrood", "moshaede", "nasb", "clickkonid", "namayesh",
                                                        "taeed", "hozviat", "sabtnam", "follow"};
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (word == kWords[i]) return static_cast<int>(i) + 1;
    return 1;
}

std::string slotKey(std::string_view prefix, int slot, std::string_view suffix) {
    return std::string(prefix) + std::to_string(slot) + std::string(suffix);
}
