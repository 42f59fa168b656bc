/*
 * Stores records as XML and reads them back through one field list per record. The entry points
 * own the pugixml document and pass `describe` a record for the root, from which nested records
 * are reached as child elements. Each record carries the direction, so the same call either
 * appends an element or looks one up. Text is converted strictly, and a value of the wrong form
 * throws XmlError with its path in the document.
 */
#include "core/model/xml_record.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <sstream>

namespace Tovrane {
namespace {

/// A squad may be named by blanks alone, so an element's only text is kept even if it is whitespace.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blanks alone the search gives npos, which min cuts to the size, leaving an empty view.
    // The next line then adds 1 to npos, which wraps to 0, and the result stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string toText(const std::string& value) {
    return value;
}
std::string toText(int value) {
    return std::to_string(value);
}
std::string toText(bool value) {
    return value ? "true" : "false";
}

/// The shortest digits that read back to the same value.
template <std::floating_point T>
std::string toText(T value) {
    // The XML Schema spellings. `parse` takes them back, since std::from_chars ignores the case of
    // "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    // Plain digits from 0.0001 up to but not including 1e15, and for zero; beyond that an
    // exponent, so 0.00005 becomes "5E-05". The limits also keep the plain form within the 48
    // characters.
    const bool plain = value == 0 || (std::abs(value) >= T(1e-4) && std::abs(value) < T(1e15));
    std::array<char, 48> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::replace(digits.data(), written.ptr, 'e', 'E');
    return {digits.data(), written.ptr};
}

bool parse(std::string_view text, std::string& value) {
    // Not trimmed, unlike the other types, because blanks can be the whole value.
    value = text;
    return true;
}

bool parse(std::string_view text, bool& value) {
    text = trimmed(text);
    // Case matters: "True" is neither true nor false and is refused.
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

template <class Number>
bool parse(std::string_view text, Number& value) {
    text = trimmed(text);
    // std::from_chars takes neither a leading plus nor leading blanks, so both are removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" fails, as do "3.5" for an int, an empty text and a
    // number out of range.
    return result.ec == std::errc{} && result.ptr == end;
}

/// Null `root` accepts any.
pugi::xml_node_struct* rootOf(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                              const char* root) {
    // pugixml reports a file that cannot be opened, broken markup and a missing root element all
    // through `parsed`, so this one test covers them.
    if (!parsed) throw XmlError(fmt::format("{} (byte {})", parsed.description(), parsed.offset));
    const pugi::xml_node element = document.document_element();
    if (root != nullptr && std::string_view(element.name()) != root)
        throw XmlError(fmt::format("the root element is <{}>, not <{}>", element.name(), root));
    return element.internal_object();
}

}  // namespace

std::string XmlRecord::write(const char* root, const Description& describe) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node element = document.append_child(root);
    // Declares the prefix that attributes such as "xsi:type" use in nested records.
    element.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    element.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    // The record holds only a bare node pointer into `document`, so neither it nor its children
    // may be kept after `describe` returns.
    XmlRecord record(element.internal_object(), false);
    describe(record);

    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(text).str();
}

void XmlRecord::read(std::string_view text, const char* root, const Description& describe) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), kParseOptions);
    // `document` is a local that frees all nodes on return, so `describe` must copy out what it
    // needs.
    XmlRecord record(rootOf(document, parsed, root), true);
    describe(record);
}

void XmlRecord::readFile(const std::filesystem::path& file, const char* root, const Description& describe) {
    pugi::xml_document document;
    // The path's native characters are passed on, wide ones on Windows, so names outside the local
    // code page still open.
    const auto parsed = document.load_file(file.c_str(), kParseOptions);
    XmlRecord record(rootOf(document, parsed, root), true);
    describe(record);
}

std::optional<XmlRecord> XmlRecord::child(const char* name) {
    pugi::xml_node node(node_);
    // Writing appends even if the name already exists, which is how `items` gets several siblings.
    // Reading finds the first one, and a missing element gives nullopt, so `field` leaves its
    // value alone.
    const pugi::xml_node element = reading_ ? node.child(name) : node.append_child(name);
    if (element.empty()) return std::nullopt;
    return XmlRecord(element.internal_object(), reading_);
}

std::vector<XmlRecord> XmlRecord::children(const char* name) const {
    std::vector<XmlRecord> found;
    for (const pugi::xml_node& element : pugi::xml_node(node_).children()) {
        // Comments and text are nodes too and are skipped, also for a null name.
        if (element.type() == pugi::node_element &&
            (name == nullptr || std::string_view(element.name()) == name))
            found.push_back(XmlRecord(element.internal_object(), reading_));
    }
    return found;
}

bool XmlRecord::hasAttribute(const char* name) const {
    return !pugi::xml_node(node_).attribute(name).empty();
}

template <class T>
void XmlRecord::scalar(T& value) {
    pugi::xml_node node(node_);
    if (reading_) {
        // An element without text reads as "", which is valid for a string but throws for a number
        // or bool.
        if (!parse(node.text().get(), value))
            throw XmlError(fmt::format("{} cannot be \"{}\"", node.path(), node.text().get()));
    } else if (const std::string text = toText(value); !text.empty()) {
        node.text() = text.c_str();
    }
}

template <class T>
void XmlRecord::scalarAttribute(const char* name, T& value) {
    pugi::xml_node node(node_);
    if (!reading_) {
        // pugixml copies the characters, so the temporary string may end with this statement.
        node.append_attribute(name) = toText(value).c_str();
        return;
    }
    const pugi::xml_attribute found = node.attribute(name);
    // A missing attribute keeps the value as it was, but one that is present and empty is parsed
    // and throws for a number or bool.
    if (!found.empty() && !parse(found.value(), value))
        throw XmlError(fmt::format("{}/@{} cannot be \"{}\"", node.path(), name, found.value()));
}

// These plain overloads win over the header's `content` template, which would call `describe` on
// the value. They also keep the pugixml code out of the header.
void XmlRecord::content(std::string& value) {
    scalar(value);
}
void XmlRecord::content(int& value) {
    scalar(value);
}
void XmlRecord::content(float& value) {
    scalar(value);
}
void XmlRecord::content(double& value) {
    scalar(value);
}
void XmlRecord::content(bool& value) {
    scalar(value);
}

void XmlRecord::attribute(const char* name, std::string& value) {
    scalarAttribute(name, value);
}
void XmlRecord::attribute(const char* name, int& value) {
    scalarAttribute(name, value);
}
void XmlRecord::attribute(const char* name, float& value) {
    scalarAttribute(name, value);
}
void XmlRecord::attribute(const char* name, bool& value) {
    scalarAttribute(name, value);
}

}  // namespace Tovrane
