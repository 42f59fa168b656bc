#pragma once

#include <string>

namespace Tovrane {

/// What every record of a call folder has: the lines of a call and the elements of its scene.
struct BaseEditorElement {
    std::string id;
    /// Already in the player's language.
    std::string text;
};

/// A record that also carries scripts.
struct ComplexEditorElement : BaseEditorElement {
    /// Items of the form `key=value`, separated by ";".
    std::string elementProperties;
    std::string actionOnEnd;
    /// Id of the call's special after-action line that is added when the record is done.
    std::string addToAAR;
};

}  // namespace Tovrane
