#pragma once

#include "gameui/map/stroke_node.hpp"

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QVariantMap>

#include <vector>

namespace Tovrane {

class RoadScript;

/// Draws the map's lines: either the roads, or the routes and their previews.
class MapLines : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool roads MEMBER roads_ NOTIFY lookChanged)
    /// Where the world's (0, 0) lies in this item, and the length of a world unit there.
    Q_PROPERTY(QPointF origin MEMBER origin_ NOTIFY lookChanged)
    Q_PROPERTY(qreal unit MEMBER unit_ NOTIFY lookChanged)
    Q_PROPERTY(qreal routeWidth MEMBER routeWidth_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    /// By service. A line of no service has `color`.
    Q_PROPERTY(QVariantMap serviceColors MEMBER serviceColors_ NOTIFY lookChanged)

public:
    explicit MapLines(QQuickItem* parent = nullptr);

    /// Looks at the lines again, and asks for a new frame only if they look different.
    Q_INVOKABLE void refresh();

    const std::vector<Stroke>& strokes() const { return strokes_; }

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void addStrokes(const RoadScript& line, std::vector<Stroke>& strokes) const;

    bool roads_ = false;
    QPointF origin_;
    qreal unit_ = 1;
    qreal routeWidth_ = 1;
    QColor color_;
    QVariantMap serviceColors_;

    bool lookIsNew_ = true;
    std::vector<Stroke> strokes_;
};

}  // namespace Tovrane
