/*
 * Paints the outline into a texture sized in device pixels, and repaints it whenever the look or
 * the size of the item changes.
 */
#include "widgets/dashed_border.hpp"

#include <QPainter>

namespace Tovrane {
namespace {

constexpr qreal kLineWidth = 1;
// Dash patterns count in pen widths; with a width of 1 these are also item units.
constexpr qreal kDashLength = 3;
constexpr qreal kGapLength = 2.5;

}  // namespace

DashedBorder::DashedBorder(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &DashedBorder::lookChanged, this, &DashedBorder::redraw);
    connect(this, &QQuickItem::widthChanged, this, &DashedBorder::redraw);
    connect(this, &QQuickItem::heightChanged, this, &DashedBorder::redraw);
}

void DashedBorder::paint(QPainter* painter) {
    QPen pen(color_, kLineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({kDashLength, kGapLength});
    painter->setPen(pen);
    // A stroke is centred on its path, so without the inset its outer half would be cut off at the
    // item's edge.
    constexpr qreal kInset = kLineWidth / 2;
    painter->drawRoundedRect(boundingRect().adjusted(kInset, kInset, -kInset, -kInset), radius_, radius_);
}

void DashedBorder::redraw() {
    // An item of 100 by 40 at scale 1.5 gets 150 by 60 pixels. `paint` still works in item units.
    setTextureSize((size() * pixelScale_).toSize());
    update();
}

}  // namespace Tovrane
