#include "mapservice/builder/map_pictures.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <future>

namespace Tovrane::MapService {
namespace {

constexpr QRgb kGround = 0xff0b1016;
constexpr QRgb kLand = 0xff141b24;
constexpr QRgb kPark = 0xff15291f;
constexpr QRgb kWater = 0xff0a2236;
constexpr QRgb kLettering = 0xff93a3b5;

struct Stroke {
    QRgb colour;
    double width;
};

/// Widths are pixels of a picture on which the map's box is this wide.
constexpr double kReferenceSize = 3000;
constexpr std::array<Stroke, 5> kRoadStrokes{
    {{0xff2b3745, 1.7}, {0xff3d4d60, 2.3}, {0xff3d4d60, 2.8}, {0xff55687f, 3.8}, {0xff7c8da3, 4.2}}};
constexpr Stroke kStreamStroke{kWater, 4};
constexpr double kLetteringHeight = 24;

/// How much of a road's colour shows where no unit can drive.
constexpr double kOffNetworkStrength = 0.6;

/// In box widths.
constexpr double kWaterRunOut = 0.22;

constexpr double kSurroundingsSpan = 3;
/// In box widths beyond the box: where the surroundings have dimmed by half.
constexpr double kHalfLight = 0.12;

/// Qt's scale: a light compression, several times faster than the default and hardly larger.
constexpr int kPngQuality = 70;

QRgb mixed(QRgb from, QRgb to, double fraction) {
    const auto channel = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * fraction)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

class Canvas {
public:
    /// `span` is the picture's width in map boxes.
    Canvas(const CitySource& source, const MapLayout& map, int size, double span)
        : source_(source),
          map_(map),
          view_(map.box.scaled(span)),
          unit_(size / span / kReferenceSize),
          image_(size, size, QImage::Format_RGB32) {
        image_.fill(kLand);
        fillAreas(AreaKind::Water);
        continueWaterBeyondData();
        fillAreas(AreaKind::Park);
        // Again, for the ponds in the parks and for parks that reach out to sea.
        fillAreas(AreaKind::Water);
        strokeLines();
    }

    [[nodiscard]] const QImage& image() const { return image_; }

private:
    [[nodiscard]] QPointF toPixel(LatLon point) const {
        return {(point.lon - view_.west) / (view_.east - view_.west) * image_.width(),
                (view_.north - point.lat) / (view_.north - view_.south) * image_.height()};
    }

    /// Empty when nothing of it shows.
    [[nodiscard]] QPolygonF toPixels(const Line& line) const {
        QPolygonF polygon(std::ssize(line));
        std::ranges::transform(line, polygon.begin(), [this](LatLon point) { return toPixel(point); });
        return polygon.boundingRect().adjusted(-1, -1, 1, 1).intersects(image_.rect()) ? polygon
                                                                                       : QPolygonF{};
    }

    void fillAreas(AreaKind kind) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Area& area : source_.areas) {
            if (area.kind == kind) {
                QPainterPath path;
                for (const Line& ring : area.rings) path.addPolygon(toPixels(ring));
                painter.fillPath(path, QColor(kind == AreaKind::Water ? kWater : kPark));
            }
        }
    }

    /// Where the data ends the sea does not: what is at its edge runs on outwards, and fades.
    void continueWaterBeyondData() {
        constexpr int kInset = 3;
        const GeoBox& extent = source_.extent;
        const QRect known = QRectF(toPixel(extent.at(0, 1)), toPixel(extent.at(1, 0)))
                                .adjusted(kInset, kInset, -kInset, -kInset)
                                .intersected(image_.rect())
                                .toRect();
        if (known.isEmpty()) return;
        const double fadeLength = kWaterRunOut * kReferenceSize * unit_;
        const auto row = [this](int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); };
        for (int y = 0; y < image_.height(); ++y) {
            const int edgeY = std::clamp(y, known.top(), known.bottom());
            const QRgb* const edge = row(edgeY);
            QRgb* const pixels = row(y);
            for (int x = 0; x < image_.width(); ++x) {
                const int edgeX = std::clamp(x, known.left(), known.right());
                if (x != edgeX || y != edgeY) {
                    const double away = std::sqrt((x - edgeX) * (x - edgeX) + (y - edgeY) * (y - edgeY));
                    pixels[x] = mixed(edge[edgeX], kLand, std::min(1.0, away / fadeLength));
                }
            }
        }
    }

    void strokeLines() {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto usePen = [&](QRgb colour, double width) {
            painter.setPen(QPen(QColor(colour), width * unit_, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        };
        usePen(kStreamStroke.colour, kStreamStroke.width);
        for (const Line& stream : source_.streams) painter.drawPolyline(toPixels(stream));
        for (const Road& road : source_.roads) {
            const Stroke& stroke = kRoadStrokes.at(static_cast<std::size_t>(road.roadClass));
            usePen(mixed(kLand, stroke.colour, kOffNetworkStrength), stroke.width);
            painter.drawPolyline(toPixels(road.points));
        }
        // From the graph's own nodes, so that a route lies exactly on its streets.
        for (std::size_t roadClass = 0; roadClass < kRoadStrokes.size(); ++roadClass) {
            usePen(kRoadStrokes.at(roadClass).colour, kRoadStrokes.at(roadClass).width);
            for (const auto& way : map_.network.ways) {
                if (way.roadClass == static_cast<RoadClass>(roadClass)) {
                    QPolygonF line;
                    for (const int node : way.nodes) line << toPixel(map_.network.nodes[node].position);
                    painter.drawPolyline(line);
                }
            }
        }
    }

    const CitySource& source_;
    const MapLayout& map_;
    GeoBox view_;
    /// Pixels to one of the reference picture.
    double unit_;
    QImage image_;
};

/// Full light at the box, so that the main picture has no seam; none at the picture's own edge.
void dimAroundBox(QImage& image) {
    const auto beyondBox = [&](int pixel) {
        return std::max(0.0, std::abs((pixel + 0.5) / image.width() - 0.5) * kSurroundingsSpan - 0.5);
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = beyondBox(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dx = beyondBox(x);
            const double away = std::sqrt(dx * dx + dy * dy);
            row[x] = mixed(kGround, row[x], std::max(0.0, 1 - away) * kHalfLight / (kHalfLight + away));
        }
    }
}

void letter(QImage& image, const QString& credit, double height) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(std::max(1, qRound(height)));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QPainter painter(&image);
    painter.setFont(font);
    const QRectF text = painter.boundingRect(QRectF(image.rect()).adjusted(0, 0, -height, -height),
                                             Qt::AlignRight | Qt::AlignBottom, credit);
    painter.fillRect(text.adjusted(-height / 2, -height / 4, height / 2, height / 4), QColor(kLand));
    painter.setPen(QColor(kLettering));
    painter.drawText(text, Qt::AlignCenter, credit);
}

std::string toPng(QImage image, const QString& credit) {
    image.setText(QStringLiteral("Copyright"), credit);
    QBuffer buffer;
    if (!image.save(&buffer, "PNG", kPngQuality)) throw BuildError("a picture could not be encoded");
    return buffer.data().toStdString();
}

}  // namespace

MapPictures drawPictures(const CitySource& source, const MapLayout& map, int size) {
    const QString credit = QString::fromStdString(source.credit);
    auto surroundings = std::async(std::launch::async, [&] {
        QImage image = Canvas(source, map, size / 2, kSurroundingsSpan).image();
        dimAroundBox(image);
        return toPng(std::move(image), credit);
    });
    QImage main = Canvas(source, map, size, 1).image();
    QImage preview = main.scaled(size / 4, size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double height = kLetteringHeight * size / kReferenceSize;
    // The duty map shows the main picture's credit in the window's corner, where a zoom cannot cut it.
    letter(preview, credit, height / 2);
    return {toPng(std::move(main), credit), surroundings.get(), toPng(std::move(preview), credit)};
}

}  // namespace Tovrane::MapService
