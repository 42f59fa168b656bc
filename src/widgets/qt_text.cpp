/*
 * Fetches texts by key and converts them from UTF-8 for Qt.
 */
#include "widgets/qt_text.hpp"

#include "core/services/wendrax_manager.hpp"

namespace Tovrane {

QString localized(std::string_view key) {
    return toQt(WendraxManager::Get(key));
}

QString localized(std::string_view key, const QString& value) {
    // Replaces every occurrence of the placeholder.
    return localized(key).replace(QStringLiteral("{1}"), value);
}

}  // namespace Tovrane
