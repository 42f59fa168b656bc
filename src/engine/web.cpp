#include "engine/web.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Tovrane::Engine {
namespace {

class RefusedRequest final : public WebRequest {
public:
    RefusedRequest() { error = "There is no network"; }

    bool isDone() override { return true; }
};

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

// A body that outgrows its announced length still reads as 1, and 0 is tested first because it
// would be the divisor.
float WebRequest::progress() const {
    return announcedLength == 0
               ? 0
               : std::min(1.f, static_cast<float>(body.size()) / static_cast<float>(announcedLength));
}

std::unique_ptr<WebRequest> WebPort::send(Method /*method*/, const std::string& /*url*/) {
    return std::make_unique<RefusedRequest>();
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes above 127
        // from printing as negative numbers where char is signed.
        encoded +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    constexpr int kHexadecimal = 16;
    std::string decoded;
    while (!text.empty()) {
        const std::string_view digits = text.substr(1, 2);
        unsigned char byte = 0;
        // Both digits must be used up: "%41" gives "A", while "%4G" or a "%4" at the end passes
        // through unchanged.
        const bool isEscape =
            text.front() == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, kHexadecimal).ptr == digits.end();
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string originOf(std::string_view url) {
    constexpr std::string_view kAfterScheme = "://";
    const std::size_t scheme = url.find(kAfterScheme);
    // Searching from behind "://" keeps its slashes from ending the origin.
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + kAfterScheme.size();
    return std::string(url.substr(0, url.find_first_of("/?", host)));
}

}  // namespace Tovrane::Engine
