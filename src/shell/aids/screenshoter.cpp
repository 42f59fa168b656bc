/*
 * Encodes a picture as PNG and writes it under a name made from the current time.
 */
#include "shell/aids/screenshoter.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace Tovrane {

void saveScreenshot(const QImage& screen) {
    const QString name = "Dospelin_" + QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss") + ".png";
    const std::filesystem::path file = Engine::paths().persistent / "Screenshots" / name.toStdString();
    Log::warning("make screenshot: {}", file.string());
    QBuffer png;
    try {
        // Encoding goes to memory first, so a picture that cannot be encoded leaves no file
        // behind. Both failures end in the same handler.
        if (!screen.save(&png, "PNG")) throw Files::Error("the picture cannot be encoded");
        Files::write(file, png.data().toStdString());
    } catch (const Files::Error& error) {
        Log::warning("No screenshot: {}", error.what());
    }
}

}  // namespace Tovrane
