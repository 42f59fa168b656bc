/*
 * Turns a picture file into a full-size texture and a row of halved copies, and draws the one that
 * suits the item's size on screen. The item itself only stores the path, raises a flag and asks
 * for an update. updatePaintNode then rebuilds the node if the path is new, and lets it choose a
 * copy.
 */
#include "gameui/map/map_picture.hpp"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>

#include <memory>
#include <vector>

namespace Tovrane {
namespace {

constexpr int kSmallestCopy = 1024;          // pixels across
constexpr qreal kMostTexelsPerPixel = 1.75;  // bilinear filtering starts to skip texels at 2

/// Owns the textures, so that they die on the render thread.
class PictureNode : public QSGNode {
public:
    PictureNode(QQuickWindow& window, const QString& path) {
        QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        // An unreadable file leaves image_ null: show() then draws nothing, and the file isn't
        // read again while this node lives.
        if (image.isNull()) return;
        copies_.emplace_back(window.createTextureFromImage(image));
        // Tests the width after halving: 5000 gives 2500 and 1250, but not 625.
        while (image.width() / 2 >= kSmallestCopy) {
            image = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            copies_.emplace_back(window.createTextureFromImage(image));
        }
        image_ = window.createImageNode();
        image_->setFiltering(QSGTexture::Linear);
        image_->setTexture(copies_.front().get());
        appendChildNode(image_);
    }

    void show(const QRectF& rect, qreal pixelsAcross) {
        if (image_ == nullptr) return;
        std::size_t copy = 0;
        // Stops at the smallest copy at the latest. With widths of 4096, 2048 and 1024, 1000
        // pixels across allow 1750 texels, so the last is drawn; 1200 pixels allow 2100, so the
        // second is.
        while (copy + 1 < copies_.size() &&
               copies_[copy]->textureSize().width() > pixelsAcross * kMostTexelsPerPixel) {
            ++copy;
        }
        image_->setTexture(copies_[copy].get());
        image_->setSourceRect({{}, copies_[copy]->textureSize()});
        image_->setRect(rect);
    }

private:
    std::vector<std::unique_ptr<QSGTexture>> copies_;  ///< each half as wide as the one before
    QSGImageNode* image_ = nullptr;
};

}  // namespace

MapPicture::MapPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void MapPicture::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    pathIsNew_ = true;
    update();
    Q_EMIT pathChanged();
}

void MapPicture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* MapPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<PictureNode*>(old);
    if (path_.isEmpty()) {
        delete node;
        return nullptr;
    }
    // The exchange must come first: behind a true null test it would be skipped, and the flag left
    // standing would load the same file again at the next update.
    if (std::exchange(pathIsNew_, false) || node == nullptr) {
        delete node;
        node = new PictureNode(*window(), path_);
    }
    node->show(boundingRect(),
               mapRectToScene(boundingRect()).width() * window()->effectiveDevicePixelRatio());
    return node;
}

}  // namespace Tovrane
