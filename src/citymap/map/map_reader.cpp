/*
 * Fills a CityMap from an XML map file in one forward pass. Expat calls onStart for each opening
 * tag; onStart hands the awaited element to take, which reads the attributes by position and lets
 * an awaitIn method choose the next state. The counts written in the file, held in parentsLeft_
 * and childrenLeft_, decide when a section is over; closing tags matter only in the header. Nodes
 * come before roads and roads before places, since roads point at nodes and places at roads. A
 * handler that meets bad data throws, and recover decides how much is given up.
 */
#include "citymap/map/map_reader.hpp"

#include "citymap/map/city_map.hpp"
#include "engine/log.hpp"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Tovrane {
namespace {

constexpr int kChunkBytes = 1 << 16;
constexpr std::uint64_t kOneWayPenalty = 3;
// Eleven bytes. count divides the file's size by it, so a file of 1100 bytes may announce at most
// 100 elements.
constexpr std::uintmax_t kSmallestElementBytes = std::string_view(R"(<nd a="0"/>)").size();

// from_chars takes neither leading spaces nor a plus sign, so both are stripped first. The whole
// text must be the number: "12" passes, "12m" does not, nor does a value too large for Number.
// from_chars also reads "inf" and "nan" as floating-point values, which the last test turns away.
template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// One element's attributes, taken in the order in which they stand: the map's writer chooses their names.
class Attributes {
public:
    // Expat passes a null-terminated array of alternating names and values that lasts only for the
    // callback, so no Attributes may outlive its handler.
    explicit Attributes(const char** pairs) : pairs_(pairs) {}

    bool nextIsNamed(std::string_view name) const { return *pairs_ != nullptr && *pairs_ == name; }
    bool nextHolds(std::string_view value) const { return *pairs_ != nullptr && pairs_[1] == value; }
    bool atEnd() const { return *pairs_ == nullptr; }

    // Hands out the next value and steps past its pair. The view points into expat's memory, so
    // text that is kept must be copied, as place.name does.
    std::string_view text() {
        if (atEnd()) throw std::runtime_error("an attribute is missing");
        const char* value = pairs_[1];
        pairs_ += 2;
        return value;
    }

    template <class Number>
    Number number() {
        const std::string_view value = text();
        if (const auto parsed = tryParse<Number>(value)) return *parsed;
        throw std::runtime_error(fmt::format("\"{}\" is not a valid number", value));
    }

    std::string named(std::string_view name) const {
        for (const char** pair = pairs_; *pair != nullptr; pair += 2) {
            if (*pair == name) return pair[1];
        }
        return {};
    }

private:
    const char** pairs_;
};

/// The file is read strictly forward: the reader waits for one kind of element and passes over all others.
class MapReader {
public:
    MapReader(CityMap& map, const MapFailureHandler& onFailure) : map_(map), onFailure_(onFailure) {}

    void read(const std::filesystem::path& file);

private:
    // awaitedName indexes its table by these values, so both lists must keep the same order and
    // length.
    enum class Awaiting { City, HeaderEnd, WayNodes, Node, Conn, Ways, Way, Nd, Pois, Group, Poi, Nothing };

    const char* awaitedName() const;
    void onStart(const char* name, Attributes attributes);
    void onEnd();
    void take(Attributes attributes);
    void recover(const std::string& failure);
    void fail(std::string_view failure) const;

    void takeHeaderElement(std::string_view name, const Attributes& attributes);
    void takeBox(Attributes attributes);
    void takeNode(Attributes attributes);
    void takeConnection(Attributes attributes);
    void takeWay(Attributes attributes);
    void takeWayNode(Attributes attributes);
    void takeGroup(Attributes attributes);
    void takePlace(Attributes attributes);

    void awaitInNodes();
    void awaitInWays();
    void awaitInPlaces();

    int count(Attributes& attributes) const;
    int nodeIndex(int index) const;
    void logTime(std::string_view what);

    CityMap& map_;
    const MapFailureHandler& onFailure_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_{XML_ParserCreate(nullptr),
                                                                         XML_ParserFree};
    std::uintmax_t fileBytes_ = 0;
    Awaiting awaiting_ = Awaiting::City;
    int headerDepth_ = 0;
    int parentsLeft_ = 0;   ///< nodes, roads or groups still to come in this section
    int childrenLeft_ = 0;  ///< connections, road nodes or places still to come in the last of them
    int node_ = 0;
    std::vector<MapPoint>* group_ = nullptr;
    std::chrono::steady_clock::time_point sectionStart_ = std::chrono::steady_clock::now();
};

void MapReader::read(const std::filesystem::path& file) {
    std::error_code error;
    fileBytes_ = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) {
        onFailure_(fmt::format("cannot open {}", file.string()));
        return;
    }

    // With no handler for external entities, the parser opens none.
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(
        parser_.get(),
        [](void* self, const char* name, const char** pairs) {
            static_cast<MapReader*>(self)->onStart(name, Attributes(pairs));
        },
        [](void* self, const char* /*name*/) { static_cast<MapReader*>(self)->onEnd(); });

    // A read that comes up short marks the last chunk. A file of exactly 131072 bytes gives two
    // full chunks and then an empty one, which tells expat that the input has ended. The loop
    // stops once nothing more is awaited, so later chunks are neither read nor checked.
    while (awaiting_ != Awaiting::Nothing) {
        stream.read(static_cast<char*>(XML_GetBuffer(parser_.get(), kChunkBytes)), kChunkBytes);
        const bool last = !stream;
        const auto status = XML_ParseBuffer(parser_.get(), static_cast<int>(stream.gcount()), last ? 1 : 0);
        // awaiting_ is tested again because the handlers change it inside XML_ParseBuffer: once
        // nothing more is awaited, a parse error or the end of the file no longer matters.
        if (awaiting_ != Awaiting::Nothing && (status != XML_STATUS_OK || last)) {
            fail(status != XML_STATUS_OK ? XML_ErrorString(XML_GetErrorCode(parser_.get()))
                                         : "the file ends too early");
            return;
        }
    }
}

const char* MapReader::awaitedName() const {
    static constexpr std::array kNames{"city", "city", "waynodes", "node",  "conn", "ways",
                                       "way",  "nd",   "pois",     "group", "poi",  ""};
    return kNames[static_cast<std::size_t>(awaiting_)];
}

void MapReader::onStart(const char* name, Attributes attributes) {
    // Caught here, since an exception must not cross the parser's C frames.
    try {
        if (awaiting_ == Awaiting::HeaderEnd) {
            takeHeaderElement(name, attributes);
        } else if (std::strcmp(name, awaitedName()) == 0) {
            take(attributes);
        }
    } catch (const std::exception& failure) {
        recover(failure.what());
    }
}

void MapReader::onEnd() {
    // The header ends with the closing tag that finds the depth at 0, which is the city's own. A
    // node with one tag inside raises the depth to 2, their closing tags bring it back to 0, and
    // the next one moves on to the nodes.
    if (awaiting_ == Awaiting::HeaderEnd && headerDepth_-- == 0) awaiting_ = Awaiting::WayNodes;
}

void MapReader::take(Attributes attributes) {
    switch (awaiting_) {
    case Awaiting::City: awaiting_ = Awaiting::HeaderEnd; break;
    case Awaiting::WayNodes:
        takeBox(attributes);
        awaitInNodes();
        break;
    case Awaiting::Node:
        takeNode(attributes);
        awaitInNodes();
        break;
    case Awaiting::Conn:
        takeConnection(attributes);
        awaitInNodes();
        break;
    case Awaiting::Ways:
        parentsLeft_ = count(attributes);
        Log::info("Ways: {}", parentsLeft_);
        awaitInWays();
        break;
    case Awaiting::Way:
        takeWay(attributes);
        awaitInWays();
        break;
    case Awaiting::Nd:
        takeWayNode(attributes);
        awaitInWays();
        break;
    case Awaiting::Pois:
        parentsLeft_ = count(attributes);
        awaitInPlaces();
        break;
    case Awaiting::Group:
        takeGroup(attributes);
        awaitInPlaces();
        break;
    case Awaiting::Poi:
        takePlace(attributes);
        awaitInPlaces();
        break;
    case Awaiting::HeaderEnd:
    case Awaiting::Nothing: break;
    }
}

// fail comes first, while awaiting_ still names the element that failed. For nodes both counts are
// zeroed, so awaitInNodes moves straight on to the roads. For roads the counts stay: the handler
// lowered its count before it read anything, so the failed element is spent and the next one is
// awaited.
void MapReader::recover(const std::string& failure) {
    fail(failure);
    if (awaiting_ == Awaiting::Node || awaiting_ == Awaiting::Conn) {
        parentsLeft_ = childrenLeft_ = 0;
        awaitInNodes();
    } else if (awaiting_ == Awaiting::Way || awaiting_ == Awaiting::Nd) {
        awaitInWays();
    } else {
        awaiting_ = Awaiting::Nothing;
    }
}

void MapReader::fail(std::string_view failure) const {
    onFailure_(fmt::format("line {}, reading <{}>: {}", XML_GetCurrentLineNumber(parser_.get()),
                           awaitedName(), failure));
}

void MapReader::takeHeaderElement(std::string_view name, const Attributes& attributes) {
    ++headerDepth_;
    if (name == "node") {
        map_.cityHeaderData.id = attributes.named("id");
    } else if (name == "tag") {
        map_.cityHeaderData.addTag(attributes.named("k"), attributes.named("v"));
    }
}

// The reads follow the order in the file: count, south, west, east, north, then the optional
// levels. Bounds, factors and nodes are stored only after the last attribute has parsed, so a bad
// one leaves them as they were.
void MapReader::takeBox(Attributes attributes) {
    parentsLeft_ = count(attributes);
    const auto south = attributes.number<double>();
    const auto west = attributes.number<double>();
    const auto east = attributes.number<double>();
    const auto north = attributes.number<double>();
    const double lonFactor = CityMap::kWidth / (east - west);
    const double latFactor = CityMap::kHeight / (north - south);
    // Equal edges make a factor infinite and swapped edges make it negative; either would spoil
    // the positions worked out from it.
    if (!std::isnormal(lonFactor) || !std::isnormal(latFactor) || lonFactor < 0 || latFactor < 0) {
        throw std::runtime_error("the city's box has no size");
    }

    CityHeaderData& header = map_.cityHeaderData;
    // One attribute may stand before the city level: road_level is used, another name is skipped.
    if (attributes.nextIsNamed("road_level")) {
        header.roadLevel = attributes.number<int>();
    } else if (!attributes.atEnd() && !attributes.nextIsNamed("z_city_level")) {
        attributes.text();
    }
    if (attributes.nextIsNamed("z_city_level")) header.cityLevel = attributes.number<int>();

    map_.xmin = west;
    map_.ymin = south;
    map_.xmax = east;
    map_.ymax = north;
    map_.lonFactor = lonFactor;
    map_.latFactor = latFactor;
    // All nodes exist from here on, so a connection may name a node that comes later in the file,
    // and nodes may come in any order of id.
    map_.wayNodes.resize(static_cast<std::size_t>(parentsLeft_));
    Log::info("CITY LEVEL={}", header.cityLevel);
    Log::info("xw :  {} yw: {}", east - west, north - south);
    Log::info("lonFactor :  {} latFactor: {}", lonFactor, latFactor);
}

void MapReader::takeNode(Attributes attributes) {
    --parentsLeft_;
    const int id = attributes.number<int>();
    if (id >= std::ssize(map_.wayNodes)) Log::error("waynode id problem: {}", id);
    node_ = nodeIndex(id);
    WayNode& node = map_.wayNodes[node_];
    node.lat = attributes.number<float>();
    node.lon = attributes.number<float>();
    childrenLeft_ = count(attributes);
    node.neighbours.clear();
    node.neighbours.reserve(static_cast<std::size_t>(childrenLeft_));
}

// Reads the cost, an optional mark with the value "ow", then the target. A target past the last
// node is logged and dropped, but a negative one makes nodeIndex throw, which ends the nodes.
void MapReader::takeConnection(Attributes attributes) {
    --childrenLeft_;
    auto cost = attributes.number<std::uint32_t>();
    if (attributes.nextHolds("ow")) {
        attributes.text();
        // The product is formed in 64 bits and capped: a cost of 10 becomes 30, while 2000000000
        // would give 6000000000 and is held at 4294967295.
        cost = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(cost * kOneWayPenalty, std::numeric_limits<std::uint32_t>::max()));
    }
    const int target = attributes.number<int>();
    if (target >= std::ssize(map_.wayNodes)) {
        Log::error("Wrong conn from {}to: {}", node_, target);
        return;
    }
    map_.wayNodes[node_].neighbours.push_back({nodeIndex(target), cost});
}

void MapReader::takeWay(Attributes attributes) {
    --parentsLeft_;
    Way& way = map_.ways.emplace_back();  // also when it turns out unreadable: places count roads by position
    if (attributes.nextIsNamed("id")) attributes.text();
    // A lane count that is not a number becomes 1, while a missing attribute throws and leaves the
    // road without nodes.
    way.lanes = tryParse<int>(attributes.text()).value_or(1);
    way.name = attributes.text();
    childrenLeft_ = count(attributes);
    way.nodes.reserve(static_cast<std::size_t>(childrenLeft_));
}

void MapReader::takeWayNode(Attributes attributes) {
    --childrenLeft_;
    const int index = nodeIndex(attributes.number<int>());
    Way& way = map_.ways.back();
    way.nodes.push_back(index);
    WayNode& node = map_.wayNodes[index];
    // The last road to pass a node owns it, while lanesHere keeps the largest lane count: after
    // road 4 with 3 lanes and road 7 with 1, the node belongs to 7 and the 3 is not lowered.
    node.belongsTo = static_cast<int>(map_.ways.size()) - 1;
    node.lanesHere = std::max(node.lanesHere, way.lanes);
}

void MapReader::takeGroup(Attributes attributes) {
    --parentsLeft_;
    childrenLeft_ = count(attributes);
    group_ = &map_.POIs[std::string(attributes.text())];  // a name that comes twice continues its list
}

void MapReader::takePlace(Attributes attributes) {
    --childrenLeft_;
    MapPoint place;
    place.id = attributes.number<int>();
    place.lat = attributes.number<float>();
    place.lon = attributes.number<float>();
    place.name = attributes.text();
    const std::string_view wayText = attributes.atEnd() ? "" : attributes.text();
    const auto way = tryParse<int>(wayText);
    // The roads are complete by now, so the range check is final. kNoWay itself passes without a
    // warning; an unreadable or too large number keeps that default, and the place is added all
    // the same.
    if (way && *way >= MapPoint::kNoWay && *way < std::ssize(map_.ways)) {
        place.wayidx = *way;
    } else {
        Log::warning("incorrect wayid:{}", wayText);
    }
    group_->push_back(std::move(place));
}

// Children go before parents: a node with 3 connections is followed by Conn until the count
// reaches 0, then by Node while nodes are left, then by Ways. awaitInWays and awaitInPlaces step
// through their sections in the same manner.
void MapReader::awaitInNodes() {
    awaiting_ = childrenLeft_ > 0 ? Awaiting::Conn : parentsLeft_ > 0 ? Awaiting::Node : Awaiting::Ways;
    if (awaiting_ == Awaiting::Ways) logTime("Loading nodes data time : ");
}

void MapReader::awaitInWays() {
    awaiting_ = childrenLeft_ > 0 ? Awaiting::Nd : parentsLeft_ > 0 ? Awaiting::Way : Awaiting::Pois;
    if (awaiting_ == Awaiting::Pois) logTime("Loading ways data time : ");
}

void MapReader::awaitInPlaces() {
    awaiting_ = childrenLeft_ > 0 ? Awaiting::Poi : parentsLeft_ > 0 ? Awaiting::Group : Awaiting::Nothing;
    if (awaiting_ == Awaiting::Nothing)
        logTime(fmt::format("Loading {} POIs groups time : ", map_.POIs.size()));
}

/// Counts size arrays before their elements are seen, so a wild one must not be believed.
int MapReader::count(Attributes& attributes) const {
    const int value = attributes.number<int>();
    if (value < 0 || static_cast<std::uintmax_t>(value) > fileBytes_ / kSmallestElementBytes) {
        throw std::runtime_error(fmt::format("the file cannot hold a count of {}", value));
    }
    return value;
}

int MapReader::nodeIndex(int index) const {
    if (index < 0 || index >= std::ssize(map_.wayNodes)) {
        throw std::runtime_error(fmt::format("there is no node {}", index));
    }
    return index;
}

// Each call times the stretch since the one before; the first also covers the header, as the clock
// starts with the reader.
void MapReader::logTime(std::string_view what) {
    const auto now = std::chrono::steady_clock::now();
    Log::warning("{}{:.3f}", what, std::chrono::duration<double>(now - sectionStart_).count());
    sectionStart_ = now;
}

}  // namespace

void readCityMap(const std::filesystem::path& file, CityMap& map, const MapFailureHandler& onFailure) {
    MapReader(map, onFailure).read(file);
}

}  // namespace Tovrane
