#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

namespace Tovrane {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 320;
constexpr int kLongestSide = 8192;

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

void readSize(std::string_view text, CommandLine& options) {
    const std::size_t cross = text.find('x');
    const int width = wholeNumber<int>(text.substr(0, cross)).value_or(0);
    const int height =
        cross == std::string_view::npos ? 0 : wholeNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " +
                                                 std::to_string(kShortestSide) + " to " +
                                                 std::to_string(kLongestSide));
    }
    options.width = width;
    options.height = height;
}

}  // namespace

std::variant<CommandLine, int> parseCommandLine(int argc, char** argv) {
    CommandLine options;
    CLI::App app("Dospelin: run the emergency services of a real city.", "dospelin");
    app.set_version_flag("--version", "Dospelin " DOSPELIN_VERSION);
    app.add_option_function<std::string>(
           "--data-dir",
           [&](const std::string& folder) {
               if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
               options.dataFolder = folder;
           },
           "Keep saves, maps and settings in this folder")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--seed",
           [&](const std::string& text) {
               options.seed = wholeNumber<std::uint64_t>(text);
               if (!options.seed) throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
           },
           "Start the game's chance from this number")
        ->type_name("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); },
           "The window's size; a tall one gives the upright layout")
        ->type_name("WxH");

    try {
        app.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "dospelin: " << error.what() << " (see --help)\n";
        return kUsageError;
    }
}

}  // namespace Tovrane
