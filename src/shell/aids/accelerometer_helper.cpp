#include "shell/aids/accelerometer_helper.hpp"

#include <QAccelerometer>
#include <QTimer>
#include <algorithm>

namespace Tovrane {
namespace {

/// Qt reports the force that holds the device up, in m/s²; the acceleration wanted is gravity's, in g.
constexpr qreal kOneG = -9.80665;
constexpr int kSampleIntervalMs = 33;

float smoothed(std::optional<FilterHelper>& filter, float sample) {
    if (!filter) filter.emplace(sample);
    return std::clamp(filter->angle(sample), -1.f, 1.f);
}

}  // namespace

AccelerometerHelper::AccelerometerHelper(QObject* parent) : QObject(parent) {
    auto* sensor = new QAccelerometer(this);
    // Qt stands a dummy in for a missing sensor.
    if (!sensor->connectToBackend() || sensor->identifier().startsWith("dummy") || !sensor->start()) return;

    auto* timer = new QTimer(this);
    timer->callOnTimeout([this, sensor] {
        const QAccelerometerReading& reading = *sensor->reading();
        addSample(static_cast<float>(reading.x() / kOneG), static_cast<float>(reading.y() / kOneG));
    });
    timer->start(kSampleIntervalMs);
}

void AccelerometerHelper::addSample(float alongX, float alongY) {
    x_ = smoothed(filterRotX_, -MAX_ACCELEROMETER_ROTATION_X * alongX);
    y_ = smoothed(filterRotY_, -MAX_ACCELEROMETER_ROTATION_Y * alongY);
    Q_EMIT changed();
}

}  // namespace Tovrane
