#pragma once

#include <QString>
#include <string_view>

namespace Tovrane {

inline QString toQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// The text of a key in the current language.
QString localized(std::string_view key);

/// The same, with "{1}" replaced.
QString localized(std::string_view key, const QString& value);

}  // namespace Tovrane
