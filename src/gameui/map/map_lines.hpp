#pragma once

#include "engine/vec2.hpp"
#include "gameui/map/line_simplifier.hpp"
#include "gameui/map/stroke_node.hpp"

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QVariantMap>

#include <string>
#include <unordered_map>
#include <vector>

namespace Tovrane {

class RoadScript;

/// Draws the map's lines: either the roads, or the routes and their previews. They are laid out on the map's
/// plane, whose (0, 0) is the world's, and the plane is moved to `origin`: a pan moves it without laying them
/// out anew.
class MapLines : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool roads MEMBER roads_ NOTIFY lookChanged)
    /// Where the world's (0, 0) lies in this item, and the length of a world unit there.
    Q_PROPERTY(QPointF origin MEMBER origin_ NOTIFY originChanged)
    Q_PROPERTY(qreal unit MEMBER unit_ NOTIFY lookChanged)
    Q_PROPERTY(qreal routeWidth MEMBER routeWidth_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    /// By service. A line of no service has `color`.
    Q_PROPERTY(QVariantMap serviceColors MEMBER serviceColors_ NOTIFY lookChanged)

public:
    explicit MapLines(QQuickItem* parent = nullptr);

    /// Looks at the lines again, and asks for a new frame only if they look different.
    Q_INVOKABLE void refresh();

    /// In the plane's coordinates.
    const std::vector<Stroke>& strokes() const { return strokes_; }

Q_SIGNALS:
    void lookChanged();
    void originChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// A route across the city has many hundreds of points, and without a graphics card every triangle
    /// counts.
    static constexpr qreal kUnnoticed = 0.25;  // canvas units

    /// A line as it was last seen, and its strokes as they were last laid out.
    struct Drawn {
        std::vector<Vec2> points;
        Vec2 ending;
        std::string service;
        float startWidth = 0;
        float endWidth = 0;

        QPolygonF onPlane;
        LineSimplifier simplifier{kUnnoticed};
        QRectF reach;  // of its points on the plane, with room for its width
        bool laidOut = false;
        std::vector<Stroke> strokes;
    };

    /// Takes over what has changed in `line` since `drawn` saw it.
    void follow(const RoadScript& line, Drawn& drawn) const;
    /// Makes the strokes of a line in view.
    void layOut(const RoadScript& line, Drawn& drawn) const;
    QPointF onPlane(Vec2 point) const;

    bool roads_ = false;
    QPointF origin_;
    qreal unit_ = 1;
    qreal routeWidth_ = 1;
    QColor color_;
    QVariantMap serviceColors_;

    bool lookIsNew_ = true;
    bool originIsNew_ = true;
    bool strokesAreNew_ = true;
    std::unordered_map<const RoadScript*, Drawn> drawn_;
    std::vector<Stroke> strokes_;
};

}  // namespace Tovrane
