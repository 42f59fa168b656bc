/*
 * Looks up texts for QML and raises a revision whenever a language is loaded, so that bindings
 * passing it are evaluated again.
 */
#include "widgets/text_source.hpp"

#include "core/services/wendrax_manager.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

TextSource::TextSource() {
    WendraxManager::languageLoaded.connect(*this, [this] {
        ++revision_;
        Q_EMIT revisionChanged();
    });
}

QString TextSource::lookUp(const QString& key, int /*revision*/) const {
    return key.isEmpty() ? QString() : localized(key.toStdString());
}

}  // namespace Tovrane
