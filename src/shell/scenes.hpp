#pragma once

namespace Tovrane {

/// Tells the engine how to build each of the app's scenes, and asks for the first.
void openFirstScene();

}  // namespace Tovrane
