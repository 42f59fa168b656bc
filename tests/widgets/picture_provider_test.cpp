/*
 * Requests images from the picture provider the way QML does, by an id and a size, and checks
 * single pixels of the result. The tests cover tinted pictograms, the built-in disc, shaded files,
 * and which folders files may come from.
 */
#include "widgets/picture_provider.hpp"

#include "support/game_test.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::Testing {
namespace {

class Pictures : public GameTest {
protected:
    QImage request(const std::string& tint, const std::string& path, QSize size = {}) {
        // The id is the tint, a slash and the path. Encoding the path also turns its own slashes
        // into %2F, so the first plain slash ends the tint.
        return PictureProvider(Engine::resources(), Engine::paths())
            .requestImage(toQt(tint) + '/' + QUrl::toPercentEncoding(toQt(path)), nullptr, size);
    }
};

TEST_F(Pictures, APictogramIsDrawnAtTheAskedSizeInItsTint) {
    const QImage star = request("ff6b4a", "Ui/star", {96, 96});
    ASSERT_EQ(star.size(), QSize(96, 96));
    EXPECT_EQ(star.pixelColor(48, 48), QColor("#ff6b4a"));
    EXPECT_EQ(star.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(request("plain", "Ui/no such thing").isNull());
}

TEST_F(Pictures, TheDiscFillsItsSquareInItsTint) {
    const QImage disc = request("0f1720", PictureProvider::kDisc, {40, 40});
    ASSERT_EQ(disc.size(), QSize(40, 40));
    EXPECT_EQ(disc.pixelColor(20, 20), QColor("#0f1720"));
    // Equal edges at the top and the left mean that the disc is centred, and some cover one pixel
    // in means that it reaches the border.
    EXPECT_EQ(disc.pixelColor(20, 0).alpha(), disc.pixelColor(0, 20).alpha());
    EXPECT_GT(disc.pixelColor(20, 1).alpha(), 0);
    EXPECT_EQ(disc.pixelColor(0, 0).alpha(), 0);
    // With no size asked for, the disc has one of its own, and "plain" leaves it white.
    EXPECT_EQ(request("plain", PictureProvider::kDisc).pixelColor(32, 32), QColor(Qt::white));
}

TEST_F(Pictures, AShadeNeverLightensTranslucentLines) {
    QImage lines(2, 1, QImage::Format_ARGB32);
    lines.setPixelColor(0, 0, Qt::white);
    lines.setPixelColor(1, 0, QColor(0, 0, 0, 100));
    const auto file = options.paths.persistent / "lines.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(lines.save(toQt(file.string())));

    const QImage shaded = request("plain", file.string() + "*ffe0c0");
    EXPECT_EQ(shaded.pixelColor(0, 0), QColor("#ffe0c0"));
    // The shade after `*` multiplies: white becomes the shade itself, while black stays black and
    // keeps its alpha of 100.
    EXPECT_EQ(shaded.pixelColor(1, 0), QColor(0, 0, 0, 100));
}

TEST_F(Pictures, FilesAreReadOnlyFromTheGamesFolders) {
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The space, `%` and `#` would garble the id if the path weren't encoded and decoded exactly
    // once.
    const auto inside = options.paths.persistent / "Maps" / "50% #1.png";
    const auto outside = home.path() / "private.png";
    std::filesystem::create_directories(inside.parent_path());
    ASSERT_TRUE(red.save(toQt(inside.string())) && red.save(toQt(outside.string())));

    EXPECT_EQ(request("plain", inside).pixelColor(1, 1), QColor(Qt::red));
    // The shape is kept and the asked square is covered: 8×4 is halved to 4×2, not quartered to
    // 2×1.
    EXPECT_EQ(request("plain", inside, {2, 2}).size(), QSize(4, 2));
    EXPECT_TRUE(request("plain", outside).isNull());
    // The path starts with a permitted folder, but `..` leads out of it.
    EXPECT_TRUE(request("plain", options.paths.persistent / ".." / "private.png").isNull());
}

}  // namespace
}  // namespace Tovrane::Testing
