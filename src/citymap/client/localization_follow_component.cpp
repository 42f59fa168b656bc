/*
 * Looks at the device's position at intervals while a deployment or duty lasts, and turns it into
 * a pointer on the map. Both `onDeployed` and `changeVisibilityStatus` call `run`, which keeps to
 * one polling routine at a time. The routine ends by itself once the pointer is disabled or
 * neither mode is on, and then clears what the view reads.
 */
#include "citymap/client/localization_follow_component.hpp"

#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "engine/location.hpp"

namespace Tovrane {

void LocalizationFollowComponent::start() {
    GameManager::instance->onDeployed.connect(*this, [this] { run(); });
}

void LocalizationFollowComponent::changeVisibilityStatus(bool isVisible) {
    isEnabled = isVisible;
    if (isVisible) {
        run();
    } else {
        // Hides the pointer at once, as the loop may notice the change only after its wait of up
        // to 10 seconds. If it is enabled again before that, the same loop simply goes on.
        pointer.reset();
    }
}

void LocalizationFollowComponent::run() {
    if (isEnabled && !isRunning()) polling_ = startRoutine(locationControl());
}

Routine LocalizationFollowComponent::locationControl() {
    // Lives as long as the loop, across all its waits.
    const Engine::LocationSession session;
    Log::info("On START localization follow");
    while (isEnabled && (GameManager::instance->deploymentMode || GameManager::instance->dutyMode)) {
        localize();
        co_await Engine::seconds(DELAY);
    }
    pointer.reset();
    latTestText.clear();
    lonTestText.clear();
    Log::info("On END localization follow");
}

void LocalizationFollowComponent::localize() {
    const auto position = Engine::location().lastPosition();
    if (!Engine::location().isEnabledByUser() || !position) return;
    const auto [lat, lon] = *position;
    latTestText = fmt::format("Lat= {}", lat);
    lonTestText = fmt::format("Lon= {}", lon);

    const CityData& city = *CityData::instance;
    // The limits themselves are excluded: a city from 52.0 to 52.3 accepts values between 51.5 and
    // 52.8.
    const auto isNear = [](double value, double low, double high) {
        return low - LOCALIZATION_EXTENSION < value && value < high + LOCALIZATION_EXTENSION;
    };
    if (isNear(lat, city.ymin, city.ymax) && isNear(lon, city.xmin, city.xmax)) {
        pointer = city.toWorld(lat, lon);
        Log::info("Localization= ({}, {})", pointer->x, pointer->y);
    } else {
        Log::info("CityData= {}- {} {}; {}- {} {}", lat, city.ymin, city.ymax, lon, city.xmin, city.xmax);
    }
}

}  // namespace Tovrane
