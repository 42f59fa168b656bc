/*
 * Checks that pictures are measured and stretched when they are PNG or JPEG, and that other bytes
 * give no value instead of a result.
 */
#include "platform/qt_pictures.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace Tovrane {
namespace {

std::string redPicture(const char* format) {
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer bytes;
    image.save(&bytes, format);
    return bytes.data().toStdString();
}

TEST(QtPictures, MeasuresAndStretchesPngAndJpeg) {
    const QtPictures pictures;
    for (const char* format : {"png", "jpeg"}) {
        EXPECT_EQ(pictures.sizeOf(redPicture(format)), (QtPictures::Size{64, 32})) << format;
        const std::string png = pictures.toPng(redPicture(format), {16, 16}).value();
        const QImage stretched = QImage::fromData(QByteArray::fromStdString(png), "png");
        EXPECT_EQ(stretched.size(), QSize(16, 16));
        // JPEG is lossy, so red may come back slightly below 255. The last pixel shows that the
        // picture fills the whole target.
        EXPECT_GT(stretched.pixelColor(15, 15).red(), 250);
    }
}

TEST(QtPictures, RefusesAnythingElse) {
    const QtPictures pictures;
    // Qt can read BMP, so its refusal shows that the format itself is checked.
    for (const std::string& bytes : {std::string(), std::string("<html>"), redPicture("bmp")}) {
        EXPECT_EQ(pictures.sizeOf(bytes), std::nullopt);
        EXPECT_EQ(pictures.toPng(bytes, {16, 16}), std::nullopt);
    }
}

}  // namespace
}  // namespace Tovrane
