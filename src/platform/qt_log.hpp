#pragma once

namespace Tovrane {

/// From now on Qt's and QML's own messages go to the game's log.
void routeQtMessagesToLog();

}  // namespace Tovrane
