/*
 * Converts, cuts and searches UTF-8 text and reads numbers from it. Work that counts or changes
 * characters decodes to code points and encodes the result again. Searches for blanks or given
 * strings run on the bytes directly, which works because an ASCII byte never occurs inside a
 * longer UTF-8 character.
 */
#include "engine/text.hpp"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Tovrane::Engine::Text {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\f\v";
constexpr char32_t kReplacementCharacter = 0xfffd;

// The result is a view into the argument and lives no longer than its text. Once a first non-blank
// is found, the search for the last cannot fail.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

std::string mapCharacters(std::string_view text, utf8proc_int32_t (*convert)(utf8proc_int32_t)) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters) {
        // One code point becomes exactly one, so a case change that would need two is not made.
        character = static_cast<char32_t>(convert(static_cast<utf8proc_int32_t>(character)));
    }
    return encode(characters);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and fails there, and
    // "++5" fails on the second.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Refuses overflow, leftovers such as the "px" of "12px", and the "inf" and "nan" that
    // from_chars accepts for floating-point types.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters.push_back(size > 0 ? static_cast<char32_t>(character) : kReplacementCharacter);
        // An invalid byte is skipped alone, so the loop always advances and decoding resumes at
        // the next byte.
        text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        // Four bytes are the longest UTF-8 form. For a value beyond 0x10FFFF the size is 0 and
        // nothing is appended.
        const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + size);
    }
    return text;
}

std::size_t length(std::string_view text) {
    // Counts code points: an e followed by a combining accent makes two.
    return decode(text).size();
}

std::string slice(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    // The check comes first because substr throws on a start past the end. A count that is too
    // large is simply cut.
    return first < characters.size() ? encode(std::u32string_view(characters).substr(first, count)) : "";
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

bool isLetterOrDigit(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Relies on the library numbering its letter categories in a row, from upper case to other
    // letters. Of the numerals only decimal digits count, not fractions or Roman numerals.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           category == UTF8PROC_CATEGORY_ND;
}

std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

std::string removeWhitespace(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char byte) { return kWhitespace.find(byte) != std::string_view::npos; });
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 for ever, so it leaves the text as it is. Inserted text is
    // not searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

}  // namespace Tovrane::Engine::Text
