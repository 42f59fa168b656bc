#pragma once

namespace Tovrane {

/// Whether this machine can show an H.264 film. Ask before creating a player: Qt Multimedia crashes when the
/// GStreamer plugins are missing.
bool canPlayVideo();

}  // namespace Tovrane
