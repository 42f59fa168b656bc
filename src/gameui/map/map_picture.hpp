#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

namespace Tovrane {

/// A large opaque picture file, stretched over the item.
///
/// An Image would need trilinear mipmaps to keep thin streets from flickering when far away, and these halve
/// the frame rate without a graphics card. This item keeps halved copies and draws the one that fits.
class MapPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit MapPicture(QQuickItem* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);

Q_SIGNALS:
    void pathChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QString path_;
    bool pathIsNew_ = false;
};

}  // namespace Tovrane
