#pragma once

namespace Tovrane {

/// For tests that play calls without the menu.
/// Creates the two content managers and gives them the archives that the build made, without a download.
/// An archive that cannot be opened is logged and left out.
void openBuiltArchives();

}  // namespace Tovrane
