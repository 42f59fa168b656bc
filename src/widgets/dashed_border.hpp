#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace Tovrane {

/// A dashed, rounded outline. Painted, because the software renderer does not clip shapes inside lists.
class DashedBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale_ NOTIFY lookChanged)

public:
    explicit DashedBorder(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    void redraw();

    QColor color_;
    qreal radius_ = 0;
    qreal pixelScale_ = 1;  ///< device pixels per canvas unit
};

}  // namespace Tovrane
