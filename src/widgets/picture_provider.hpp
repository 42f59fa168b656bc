#pragma once

#include <QQuickImageProvider>
#include <filesystem>
#include <optional>

#include "engine/files.hpp"
#include "engine/resources.hpp"

namespace Tovrane {

/// Serves "image://picture/TINT/PATH". TINT is "plain" or hexadecimal [AA]RRGGBB. PATH is a resource path, or
/// the full path of a file in one of the game's folders; followed by "*RRGGBB", the picture is multiplied by
/// that colour. Tinting here needs no shader, and so no GPU. The PATH `kDisc` is a disc that fills the
/// picture.
class PictureProvider : public QQuickImageProvider {
public:
    static constexpr auto kDisc = "Shapes/disc";

    PictureProvider(const Engine::Resources& resources, Engine::Paths paths);

    /// A null image when there is no such picture. May be called on any thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    static QImage finish(QImage image, const QString& id, QSize* size);
    std::optional<std::filesystem::path> locate(const std::string& path) const;

    const Engine::Resources& resources_;
    const Engine::Paths paths_;
};

}  // namespace Tovrane
