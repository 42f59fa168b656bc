#pragma once

class QImage;

namespace Tovrane {

/// Stores the picture in the data folder's "Screenshots", named by the local time. A failure is only logged.
void saveScreenshot(const QImage& screen);

}  // namespace Tovrane
