/*
 * Keeps the latest valid position from Qt's default source, which exists only between `start` and
 * `stop`.
 */
#include "platform/qt_location.hpp"

#include <QGeoPositionInfoSource>

namespace Tovrane {

QtLocation::QtLocation() = default;
// Defined here, where the source's type is complete, as `unique_ptr` needs for deleting it.
QtLocation::~QtLocation() = default;

bool QtLocation::isEnabledByUser() {
    return source_ && source_->error() != QGeoPositionInfoSource::AccessError &&
           source_->error() != QGeoPositionInfoSource::ClosedError;
}

void QtLocation::start() {
    if (source_) return;
    source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source_) return;
    // The source is also the context object, so resetting it ends the connection.
    QObject::connect(source_.get(), &QGeoPositionInfoSource::positionUpdated, source_.get(),
                     [this](const QGeoPositionInfo& fix) {
                         if (fix.isValid())
                             position_ = {fix.coordinate().latitude(), fix.coordinate().longitude()};
                     });
    source_->startUpdates();
}

void QtLocation::stop() {
    source_.reset();
    position_.reset();
}

}  // namespace Tovrane
