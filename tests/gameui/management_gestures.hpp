/*
 * Lists the pairings of screen shape and pointer that tests can run with, and opens a stock panel
 * whichever way up the screen is.
 */
#pragma once

#include <ostream>

#include "core/services/game_orientation.hpp"
#include "gameui/management/stock.hpp"
#include "screen_support/test_window.hpp"

namespace Tovrane::Testing {

struct Device {
    const char* name;
    QSize size;
    Pointer pointer;
};

// GoogleTest finds this by the type and prints the name instead of the bytes of the struct.
inline void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

inline constexpr Device kDevices[]{{"SidewaysByMouse", kLandscape, Pointer::Mouse},
                                   {"SidewaysByTouch", kLandscape, Pointer::Finger},
                                   {"UprightByMouse", kPortrait, Pointer::Mouse},
                                   {"UprightByTouch", kPortrait, Pointer::Finger}};

/// Upright, the stock is a page of its own.
inline void openStock(TestWindow& window, Stock::Panel panel) {
    if (!GameOrientation::isLandscape()) window.click("management.page.1");
    // The tabs are named by the enum's value, so the two must keep the same order.
    window.click("management.tab." + QString::number(static_cast<int>(panel)));
}

}  // namespace Tovrane::Testing
