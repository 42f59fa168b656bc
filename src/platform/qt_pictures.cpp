/*
 * Measures encoded pictures and converts them to scaled PNGs, each call with its own short-lived
 * decoder.
 */
#include "platform/qt_pictures.hpp"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace Tovrane {
namespace {

/// Downloaded bytes reach only the two decoders that the game needs, whichever others are installed.
class Decoder {
public:
    explicit Decoder(std::string_view encoded) {
        // `fromRawData` does not copy, so the encoded bytes must outlive the decoder.
        bytes_.setData(QByteArray::fromRawData(encoded.data(), static_cast<qsizetype>(encoded.size())));
        reader.setAutoDetectImageFormat(false);
        // With detection off, anything without the PNG signature is tried as JPEG, and fails on
        // reading if it is neither.
        reader.setFormat(encoded.starts_with("\x89PNG") ? "png" : "jpeg");
        reader.setDevice(&bytes_);
    }

private:
    // Declared before the reader, so it is destroyed after the reader that points to it.
    QBuffer bytes_;

public:
    QImageReader reader;
};

}  // namespace

std::optional<QtPictures::Size> QtPictures::sizeOf(std::string_view encoded) const {
    Decoder decoder(encoded);
    const QSize size = decoder.reader.canRead() ? decoder.reader.size() : QSize();
    return size.isEmpty() ? std::nullopt : std::optional(Size{size.width(), size.height()});
}

std::optional<std::string> QtPictures::toPng(std::string_view encoded, Size size) const {
    const QImage image = Decoder(encoded).reader.read();
    QBuffer png;
    if (image.isNull() ||
        !image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
             .save(&png, "png")) {
        return std::nullopt;
    }
    return png.data().toStdString();
}

}  // namespace Tovrane
