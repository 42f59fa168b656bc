#pragma once

#include "core/model/police_squad.hpp"
#include "core/services/preferences_edit.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "field/scene/member_behavior.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {

/// A long duty with one incident, whose scene starts empty. Elements are given as a call folder gives them:
/// by id and property string.
class OnSiteTest : public DutyTest {
protected:
    explicit OnSiteTest(Windows windows = Windows::Fake) : DutyTest(windows) {}
    void SetUp() override;

    static std::shared_ptr<ReportInstance> addEmptyIncident(Vec2 place);

    std::shared_ptr<EventCriminal> addSuspect(const std::string& id, const std::string& properties);
    std::shared_ptr<Injuried> addCasualty(const std::string& id, const std::string& properties);
    std::shared_ptr<FireJob> addFire(const std::string& id, const std::string& properties);
    std::shared_ptr<FireJob> addTechnicalJob(const std::string& id, const std::string& properties);
    std::shared_ptr<EventTimer> addTimer(const std::string& id, const std::string& properties);

    /// A unit of "police", "medical" or "fire" across the town, with unranked and unequipped members.
    static Ref<PoliceBase> addCrew(const std::string& service, int members);
    static TeamMember& crewOf(const Ref<PoliceBase>& unit, std::size_t seat);
    /// Spares the unit the drive.
    void bringOnSite(const Ref<PoliceBase>& unit);

    std::shared_ptr<ReportInstance> incident;
    std::shared_ptr<EventScene> scene;
};

}  // namespace Tovrane::Testing
