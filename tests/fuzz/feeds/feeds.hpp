#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "fuzz/feeds/feed.hpp"

namespace Tovrane::Fuzz {

struct FeedKind {
    std::string_view name;
    std::unique_ptr<Feed> (*make)();
};

template <class Kind>
std::unique_ptr<Feed> makeOf() {
    return std::make_unique<Kind>();
}

/// Map files, the map server's answers and requests to the map service: map_feeds.cpp
extern const std::array<FeedKind, 3> kCityFeeds;
/// Saves, profiles and console lines: stored_feeds.cpp
extern const std::array<FeedKind, 3> kStoredFeeds;
/// Calls, their actions and their elements' properties: call_feeds.cpp
extern const std::array<FeedKind, 3> kCallFeeds;
/// Archives, text files and the publisher's settings: content_feeds.cpp
extern const std::array<FeedKind, 3> kContentFeeds;

}  // namespace Tovrane::Fuzz
