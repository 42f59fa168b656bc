#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, counted and cut by character. Numbers never depend on the locale.
namespace Tovrane::Engine::Text {

/// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);
/// At most `count` characters from the one numbered `first`.
std::string slice(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool isLetterOrDigit(char32_t character);

std::string trim(std::string_view text);
std::string removeWhitespace(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: there is always one more piece than separators.
std::vector<std::string> split(std::string_view text, char separator);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text, but for blanks around it, must be one finite number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace Tovrane::Engine::Text

namespace Tovrane {
namespace Text = Engine::Text;
}
