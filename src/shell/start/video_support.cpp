/*
 * Decides whether video can be shown by checking the window platform, choosing Qt's media backend
 * and then asking GStreamer for each element in a list. The checks run in that order and stop at
 * the first failure.
 */
#include "shell/start/video_support.hpp"

#include <QGuiApplication>
#include <QLibrary>
#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

// One missing name is enough to turn video off.
constexpr std::array kNeededElements{"playbin", "decodebin",  "videoconvert",  "autoaudiosink",
                                     "qtdemux", "avdec_h264", "input-selector"};

/// GStreamer is looked for at run time, so that the game starts without it.
bool hasGStreamerElements() {
    QLibrary library("gstreamer-1.0", 0);
    const auto initialize =
        reinterpret_cast<int (*)(int*, char***, void**)>(library.resolve("gst_init_check"));
    const auto find = reinterpret_cast<void* (*)(const char*)>(library.resolve("gst_element_factory_find"));
    const auto release = reinterpret_cast<void (*)(void*)>(library.resolve("gst_object_unref"));
    // GStreamer must be initialized before its factories are looked up. This variant reports
    // failure as 0 instead of ending the process.
    if (!initialize || !find || !release || initialize(nullptr, nullptr, nullptr) == 0) return false;

    return std::ranges::all_of(kNeededElements, [&](const char* name) {
        void* factory = find(name);
        // The lookup hands over a reference, which has to be given back.
        if (factory) release(factory);
        return factory != nullptr;
    });
}

}  // namespace

// Needs the `QGuiApplication` to exist, and must run before Qt Multimedia picks its backend, which
// it does from this variable.
bool canPlayVideo() {
    const QString platform = QGuiApplication::platformName();
    const bool drawsVideo = platform == "xcb" || platform.startsWith("wayland");
    // Qt's other backend crashes without a sound device.
    return drawsVideo && qputenv("QT_MEDIA_BACKEND", "gstreamer") && hasGStreamerElements();
}

}  // namespace Tovrane
