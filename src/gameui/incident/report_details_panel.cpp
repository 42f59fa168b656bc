/*
 * Puts together the texts of the details tab from the type of an incident and from what its scene
 * holds. `forReport` gets one line for each service, built by counting the matching elements, and
 * a service with none gets an empty line. For a scenario event the lines of the needed services
 * are then cut down to their bare heading. Nothing is kept between calls, so each call gives the
 * state of that moment.
 */
#include "gameui/incident/report_details_panel.hpp"

#include <cmath>

#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

constexpr const char* kPoliceKey = "reportDetailsPanel.policeIntervention";
constexpr const char* kMedicalKey = "reportDetailsPanel.medicalAssistance";
constexpr const char* kFireKey = "reportDetailsPanel.fireIntervention";

// Shares of armed suspects above which the player is warned.
constexpr float kArmedShare = 0.6f;
// Both limits are exclusive: a share of 0.3 gives no warning, 0.45 says possibly armed, and so
// does 0.6 itself.
constexpr float kPossiblyArmedShare = 0.3f;
constexpr float kLargeJobWork = 100.f;

// Brings its own line break, so it can be appended as it is, and adds nothing when nobody is
// waiting.
std::string transportNote(int waiting) {
    if (waiting == 0) return {};
    return "\n" + std::to_string(waiting) + " " + WendraxManager::Get("reportDetailsPanel.transportNeeded");
}

std::string policeLine(const EventScene& scene, float armedShare) {
    const int suspects = scene.countType<EventCriminal>();
    // Returning here also drops the transport note, which never stands without the count before
    // it.
    if (suspects == 0) return {};
    std::string line = WendraxManager::Get(kPoliceKey, suspects);
    if (armedShare > kArmedShare) {
        line += ", " + WendraxManager::Get("reportDetailsPanel.armed");
    } else if (armedShare > kPossiblyArmedShare) {
        line += ", " + WendraxManager::Get("reportDetailsPanel.possiblyArmed");
    }
    return line + transportNote(scene.countType<EventCriminalInChains>());
}

std::string medicalLine(const EventScene& scene) {
    const int injured = scene.countType<Injuried>();
    if (injured == 0) return {};
    return WendraxManager::Get(kMedicalKey, injured) + transportNote(scene.countType<InjuriedToHospital>());
}

std::string sizeNote(float work, const char* smallKey, const char* largeKey) {
    // Less than 1 unit of work gets no note, 1 to 100 the small one, and more than 100 the large
    // one.
    return work < 1 ? std::string() : WendraxManager::Get(work > kLargeJobWork ? largeKey : smallKey);
}

std::string fireLine(const EventScene& scene) {
    if (scene.countType<FireJob>() == 0) return {};
    float technicalWork = 0;
    float fireWork = 0;
    // Each job is cut to whole units before it is added: two fires with 0.9 left sum to 0 and get
    // no note, though together they hold 1.8.
    for (const auto& job : scene.getFirejobs()) {
        (job->isTechnical ? technicalWork : fireWork) += std::trunc(job->work);
    }
    return WendraxManager::Get(kFireKey) +
           sizeNote(technicalWork, "reportDetailsPanel.technicalJob",
                    "reportDetailsPanel.largeTechnicalJob") +
           sizeNote(fireWork, "reportDetailsPanel.fire", "reportDetailsPanel.largeFire");
}

/// A scenario event's elements only stand for a crowd or a disaster, so their number would mislead.
void dropCounts(std::string& line, bool needed, const char* key) {
    // A needed service gets its heading even if its line was empty, while the line of one that is
    // not needed stays as it was counted.
    if (needed) {
        const std::string text = WendraxManager::Get(key);
        // Keeps what stands before the colon. If a translation has no colon, `find` gives `npos`
        // and the whole text stays.
        line = text.substr(0, text.find(':'));
    }
}

}  // namespace

ReportDetailsPanel ReportDetailsPanel::forReport(const ReportInstance& report) {
    // The scene is read without a check, so it must exist before the details are asked for.
    const EventScene& scene = *report.eventScene;
    ReportDetailsPanel details{.title = Text::toUpper(report.ofType->name),
                               .desc = Text::toUpper(report.ofType->description),
                               .polField = policeLine(scene, report.ofType->crimanlsArmed),
                               .medField = medicalLine(scene),
                               .fireField = fireLine(scene)};
    // The keys are those that the lines were built with, so the heading keeps its wording when the
    // number goes.
    if (const auto& needs = report.eventNeeds) {
        dropCounts(details.polField, needs->police, kPoliceKey);
        dropCounts(details.medField, needs->medical, kMedicalKey);
        dropCounts(details.fireField, needs->fire, kFireKey);
    }
    return details;
}

}  // namespace Tovrane
