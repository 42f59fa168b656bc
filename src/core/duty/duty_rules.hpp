#pragma once

namespace Tovrane {

/// Creates the game scene's rules: the template database with the map's objects, the catalogues, the (still
/// empty) city with its camera and input, the radio, the summary and the duty controller. The settings, the
/// popup and the overlay must exist; the screens come afterwards and add their own templates.
void createDutyRules();

}  // namespace Tovrane
