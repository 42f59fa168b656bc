#pragma once

#include "core/foundation/singleton.hpp"

namespace Tovrane {

/// Asks for a rating when the duty summary wants one and there is a store to go to. Create it after the
/// summary.
class RateUsComponent : public Singleton<RateUsComponent> {
public:
    static void displayPopUp();
    /// Opens the store page, and asks nothing more.
    static void rateOnMarket();

private:
    void InitializeSingleton() override;
};

}  // namespace Tovrane
