/*
 * Logs the reason first, so that it is kept even when there is no pop-up manager to show it.
 */
#include "core/model/save_failure.hpp"

#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"

namespace Tovrane {

void reportSaveFailure(const std::exception& error) {
    Log::error("The game could not be saved: {}", error.what());
    if (PopUpManager::instance) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.saveFailed", error.what()));
    }
}

}  // namespace Tovrane
