/*
 * Draws the portraits of forty random people in one grid, grabs the window once, and cuts the
 * picture up again to compare each portrait with those before it, pixel by pixel.
 */
#include "core/model/portrait.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/model/person_details.hpp"
#include "screen_support/test_window.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::Testing {
namespace {

using Portraits = GameTest;

TEST_F(Portraits, FortyGeneratedPeopleAllLookDifferent) {
    constexpr int kPeople = 40;
    constexpr int kSize = 112;
    createServices();
    TestWindow window;

    std::string portraits;
    for (int i = 0; i < kPeople; ++i) {
        const auto layers = portraitLayers(*PersonDetails::getRandomPerson());
        ASSERT_GE(layers.size(), 4u) << "a head, a neck, a face and hair";
        // The doubled braces come out as single ones in the QML. Layers a and b are joined by `",
        // "` and so give `["a", "b"]`.
        portraits += fmt::format(R"(Portrait {{ objectName: "person{}"; size: {}; layers: ["{}"] }} )", i,
                                 kSize, fmt::join(layers, R"(", ")"));
    }
    window.showQml(toQt("Grid { anchors.centerIn: parent; columns: 10; spacing: 12; " + portraits + "}"));
    window.savePicture("portraits");

    const QImage sheet = window.grab();
    std::vector<QImage> seen;
    for (int i = 0; i < kPeople; ++i) {
        // Half the size, 56, taken from the centre gives the top left corner of the cut.
        const QPoint corner = window.centreOf(QString("person%1").arg(i)) - QPoint(kSize, kSize) / 2;
        const QImage portrait = sheet.copy({corner, QSize(kSize, kSize)});
        EXPECT_EQ(std::ranges::count(seen, portrait), 0) << "person " << i << " has a double";
        seen.push_back(portrait);
    }
}

}  // namespace
}  // namespace Tovrane::Testing
