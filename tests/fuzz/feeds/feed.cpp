/*
 * Joins the groups of feed kinds behind one lookup: the names for the replay test and the feed for
 * a given name come from the same tables, so a listed name can be made.
 */
#include "fuzz/feeds/feed.hpp"

#include <stdexcept>
#include <string>

#include "fuzz/feeds/feeds.hpp"

namespace Tovrane::Fuzz {
namespace {

// Holds pointers, since here the arrays are only declared and their contents are no constants.
constexpr std::array kGroups{&kCityFeeds, &kStoredFeeds, &kCallFeeds, &kContentFeeds};

}  // namespace

const std::vector<std::string_view>& feedNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto* group : kGroups) {
            for (const FeedKind& kind : *group) all.push_back(kind.name);
        }
        return all;
    }();
    return names;
}

std::unique_ptr<Feed> makeFeed(std::string_view name) {
    for (const auto* group : kGroups) {
        for (const FeedKind& kind : *group) {
            if (kind.name == name) return kind.make();
        }
    }
    throw std::invalid_argument("No feed is named " + std::string(name));
}

}  // namespace Tovrane::Fuzz
