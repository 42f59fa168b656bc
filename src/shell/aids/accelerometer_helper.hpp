#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

#include "shell/aids/filter_helper.hpp"

namespace Tovrane {

/// The device's smoothed tilt, from -1 to 1 each way, for the menu's background. Both stay 0 without a
/// sensor.
class AccelerometerHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tilt)
    Q_PROPERTY(float x MEMBER x_ NOTIFY changed)
    Q_PROPERTY(float y MEMBER y_ NOTIFY changed)

public:
    static constexpr float MAX_ACCELEROMETER_ROTATION_X = 1.5f;
    static constexpr float MAX_ACCELEROMETER_ROTATION_Y = 1.f;

    explicit AccelerometerHelper(QObject* parent = nullptr);

    /// One frame's acceleration, in g.
    void addSample(float alongX, float alongY);

Q_SIGNALS:
    void changed();

private:
    std::optional<FilterHelper> filterRotX_;
    std::optional<FilterHelper> filterRotY_;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace Tovrane
