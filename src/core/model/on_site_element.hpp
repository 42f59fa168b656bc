#pragma once

#include <string>

namespace Tovrane {

class EventElement;
class OnSiteElementUI;

/// Anything that has an icon in the on-site view.
class IOnSiteElement {
public:
    virtual ~IOnSiteElement() = default;

    virtual std::string getText() const = 0;
    /// The icon of what it works on, or null.
    virtual OnSiteElementUI* getRelatedElem() const = 0;
    /// The icon of whom it shoots at, or null.
    virtual OnSiteElementUI* getFightingElem() const = 0;
    /// The player's order to take on `element`.
    virtual void tryToResolve(EventElement& element) = 0;
};

}  // namespace Tovrane
