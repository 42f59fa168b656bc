/*
 * Fills a scene with the singletons that a duty runs on, in a fixed order. The template database
 * comes first and is given one set with the unit, building, incident and search-area templates;
 * the rest are created without arguments.
 */
#include "core/duty/duty_rules.hpp"

#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "citymap/city_data.hpp"
#include "citymap/client/localization_follow_component.hpp"
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/game_content.hpp"
#include "engine/scene.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "field/units/radio_controller_new.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/search/search_area.hpp"

namespace Tovrane {
namespace {

// Expands to one item per type, each built from that type's kTemplate: the four types in the call
// below give a set of four.
template <class... Objects>
PrefabsSet templatesOf() {
    return {PrefabSetItem::of<Objects>(Objects::kTemplate)...};
}

}  // namespace

void createDutyRules() {
    Engine::Scene& scene = Engine::scene();
    // The outer vector holds this single set.
    scene.create<PrefabsDatabase>(
        std::vector<PrefabsSet>{templatesOf<PoliceBase, ObjectBase, ReportBase, SearchArea>()});
    scene.create<GameContent>();
    scene.create<CityData>();
    scene.create<CameraWork>();
    scene.create<CityImput>();
    scene.create<RadioControllerNew>();
    scene.create<ScenarioEventBehaviour>();
    scene.create<DutySummary>();
    scene.create<GameManager>();
    // After the duty controller, which would otherwise also act on the Escape that ends the credits.
    scene.create<CreditsManager>();
    scene.create<LocalizationFollowComponent>();
}

}  // namespace Tovrane
