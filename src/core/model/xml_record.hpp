#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace Tovrane {

/// A document that cannot be read: not XML, the wrong root, or a value of the wrong form.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of a stored document, being either read or written. A record lists its saved fields once,
/// and that list serves both directions:
///
///     void EventLog::describe(XmlRecord& xml) {
///         xml.field("id", id);
///         xml.field("dutyNo", dutyNo);
///     }
///
/// A field is an int, float, double, bool, string or record, or an optional or shared_ptr of one, which is
/// left out when empty. Reading matches by name, skips what it does not know and leaves a missing field as
/// it was. A record with subclasses adds `static std::shared_ptr<T> construct(XmlRecord&)` to pick one.
class XmlRecord {
public:
    using Description = std::function<void(XmlRecord&)>;

    /// The whole text of a document whose root element `describe` fills.
    static std::string write(const char* root, const Description& describe);
    /// Throws XmlError. A null `root` accepts any root element.
    static void read(std::string_view text, const char* root, const Description& describe);
    /// Throws XmlError, also when the file cannot be opened.
    static void readFile(const std::filesystem::path& file, const char* root, const Description& describe);

    bool reading() const { return reading_; }

    template <class T>
    void field(const char* name, T& value) {
        if (!reading_ && isAbsent(value)) return;
        if (auto element = child(name)) element->content(value);
    }

    /// A field that is left out while it is 0 or the empty text.
    template <class T>
    void fieldIfSet(const char* name, T& value) {
        if (reading_ || value != T{}) field(name, value);
    }

    /// One `itemName` element per item, directly inside this one. Reading appends.
    template <class T>
    void items(const char* itemName, std::vector<T>& values) {
        if (reading_) {
            // Kept only once read whole, so that an item which throws leaves no empty one behind.
            for (auto& item : children(itemName)) {
                T value{};
                item.content(value);
                values.push_back(std::move(value));
            }
        } else {
            for (auto& value : values) child(itemName)->content(value);
        }
    }

    /// The same inside an element `name`.
    template <class T>
    void list(const char* name, const char* itemName, std::vector<T>& values) {
        if (auto element = child(name)) element->items(itemName, values);
    }
    void list(const char* name, std::vector<std::string>& values) { list(name, "string", values); }

    void attribute(const char* name, std::string& value);
    void attribute(const char* name, int& value);
    void attribute(const char* name, float& value);
    void attribute(const char* name, bool& value);
    bool hasAttribute(const char* name) const;

    /// Writing: a new element. Reading: the first one of that name, if any.
    std::optional<XmlRecord> child(const char* name);
    /// The elements of that name inside this one; all of them for a null name.
    std::vector<XmlRecord> children(const char* name) const;

private:
    XmlRecord(pugi::xml_node_struct* node, bool reading) : node_(node), reading_(reading) {}

    template <class T>
    static bool isAbsent(const T&) {
        return false;
    }
    template <class T>
    static bool isAbsent(const std::optional<T>& value) {
        return !value;
    }
    template <class T>
    static bool isAbsent(const std::shared_ptr<T>& value) {
        return !value;
    }

    void content(std::string& value);
    void content(int& value);
    void content(float& value);
    void content(double& value);
    void content(bool& value);

    template <class T>
    void content(T& record) {
        record.describe(*this);
    }

    template <class T>
    void content(std::optional<T>& value) {
        if (reading_) value.emplace();
        content(*value);
    }

    template <class T>
    void content(std::shared_ptr<T>& record) {
        if (reading_) {
            if constexpr (requires { T::construct(*this); })
                record = T::construct(*this);
            else
                record = std::make_shared<T>();
        }
        content(*record);
    }

    template <class T>
    void scalar(T& value);
    template <class T>
    void scalarAttribute(const char* name, T& value);

    pugi::xml_node_struct* node_;
    bool reading_;
};

}  // namespace Tovrane
