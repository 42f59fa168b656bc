/*
 * Turns an image id into a finished picture: it splits off the tint, finds the file, draws or
 * reads it near the requested size, multiplies it by the shade and finally tints it. Failures
 * travel as a null `QImage`, which the colour steps skip. A request works on local images and only
 * reads the members, which matters because requests can come from several threads.
 */
#include "widgets/picture_provider.hpp"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <span>

namespace Tovrane {
namespace {

namespace fs = std::filesystem;

bool isBelow(const fs::path& file, const fs::path& folder) {
    // A file outside the folder gives a relative path that begins with "..". Normalizing first
    // folds any ".." in the middle, so it cannot hide behind the folder's name.
    return Files::isSafeRelativePath(
        file.lexically_normal().lexically_relative(folder.lexically_normal()).string());
}

QImage drawVector(const QString& file, QSize wanted) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    const QSize natural = renderer.defaultSize();
    // Fits inside the wanted size: 100 by 50 asked at 40 by 40 becomes 40 by 20. A very flat
    // picture could round to a height of 0, hence the minimum of one pixel.
    QImage image(wanted.isEmpty() ? natural : natural.scaled(wanted, Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

/// A disc that fills its square, so that a round marker can be drawn in one batch with pictograms.
QImage drawDisc(QSize wanted) {
    constexpr int kSide = 64;  // pixels, when no size is asked
    QImage image(wanted.isEmpty() ? QSize(kSide, kSide) : wanted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(image.rect()));
    return image;
}

QImage readRaster(const QString& file, QSize wanted) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // Covers the wanted size instead of fitting in it: 400 by 200 asked at 100 by 100 is read as
    // 200 by 100. Pictures are only ever shrunk here; a smaller one is read at its own size.
    const QSize covering = reader.size().scaled(wanted, Qt::KeepAspectRatioByExpanding);
    if (!wanted.isEmpty() && covering.width() < reader.size().width()) reader.setScaledSize(covering);
    return reader.read();
}

void applyTint(QImage& image, const QColor& tint) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Keeps the picture's alpha, scaled by the tint's own, and replaces its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
}

/// By hand, since a painter's multiply mode lets the shade itself show through translucent pixels.
void multiply(QImage& image, const QColor& shade) {
    constexpr int kFull = 255;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb by = shade.rgb();
    for (int row = 0; row < image.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(row)), image.width())) {
            // Colours are premultiplied, so scaling them and keeping alpha leaves a valid pixel:
            // 200 times a shade of 128 gives 100.
            pixel = qRgba(qRed(pixel) * qRed(by) / kFull, qGreen(pixel) * qGreen(by) / kFull,
                          qBlue(pixel) * qBlue(by) / kFull, qAlpha(pixel));
        }
    }
}

}  // namespace

// `resources` is kept by reference and must outlive the provider.
PictureProvider::PictureProvider(const Engine::Resources& resources, Engine::Paths paths)
    : QQuickImageProvider(Image), resources_(resources), paths_(std::move(paths)) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString path = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());
    if (path == kDisc) return finish(drawDisc(requestedSize), id, size);
    // For "plain/Icons/star*808080" the path is "Icons/star" and the shade "#808080".
    const auto file = locate(path.section('*', 0, 0).toStdString());
    if (!file) return {};

    const QString name = QString::fromStdString(*file);
    QImage image =
        file->extension() == ".svg" ? drawVector(name, requestedSize) : readRaster(name, requestedSize);
    // Without a "*" this is a lone "#", which is no valid colour, so nothing is multiplied.
    const QColor shade('#' + path.section('*', 1));
    if (shade.isValid() && !image.isNull()) multiply(image, shade);
    return finish(std::move(image), id, size);
}

QImage PictureProvider::finish(QImage image, const QString& id, QSize* size) {
    // "#plain" is no valid colour either, which is how "plain" leaves the picture untinted.
    const QColor tint('#' + id.section('/', 0, 0));
    if (tint.isValid() && !image.isNull()) applyTint(image, tint);
    if (size) *size = image.size();
    return image;
}

std::optional<fs::path> PictureProvider::locate(const std::string& path) const {
    if (fs::path(path).is_relative()) return resources_.file(path);
    // A full path must lie below one of these folders. Whether the file exists shows only when it
    // is read.
    for (const fs::path& folder : {paths_.persistent, paths_.cache, paths_.assets}) {
        if (isBelow(path, folder)) return path;
    }
    return std::nullopt;
}

}  // namespace Tovrane
