#pragma once

#include <memory>
#include <string>

#include "core/foundation/nice_dictionary.hpp"

namespace Tovrane {

class EventCriminal;
class EventElement;
class EventPerson;
class EventScene;
class Fightable;
class PoliceBase;
class TeamMember;

/// What one team member does on site: choose the most pressing element, work on it, or fight.
class MemberBehavior {
public:
    enum class MemberState { WAITING, FIGHTING, WORKING };

    /// Seconds for which a radio line is shown: one said in passing, and a request for transport.
    static constexpr int kRemarkSeconds = 3;
    static constexpr int kRequestSeconds = 240;

    void setParametersPol();
    void setParametersMed();
    void setParametersFire();

    void initiate(EventScene& newScene);
    void iterate(float virtualTime);
    void leaveReport();
    /// Gives up the work target, and waits for the next choice.
    void leaveTask();

    /// 0 for what the member will not work on; one less for what somebody has started on already.
    int priorityFor(const EventElement& element) const;
    /// Work per game second, with rank, vehicle, equipment and skills counted in.
    float getEfficiencyFor(const std::string& code) const;
    float getEfficiencyFor(const EventElement& element) const;

    /// `suspect` is none for a member who arrives during the fight.
    void fightStartsBy(EventCriminal* suspect);
    void attackedBy(Fightable* shooter);
    /// The player's order to deal with an element; answered on the radio.
    void tryToResolve(EventElement& element);

    /// The unit of the member's squad, which must be on duty.
    PoliceBase& unit() const;
    void tellOnRadio(const std::string& textId, int seconds, bool playRadio, const std::string& value,
                     bool registerOnNews) const;

    TeamMember* member = nullptr;
    /// None unless the member is on site.
    EventScene* scene = nullptr;
    std::shared_ptr<EventElement> workTarget;
    std::weak_ptr<EventPerson> shootTarget;
    /// Both by element code.
    NiceDictionary<float> priorities;
    NiceDictionary<float> efficiency;
    MemberState state = MemberState::WAITING;
    /// Game seconds to the next choice of work.
    float timeToThink = 0;

private:
    void wait(float virtualTime);
    void pickElement();
    void startOn(EventElement& element);
    void work();
    void fight(float virtualTime);
    bool isWorthShooting(const EventPerson* person) const;
};

}  // namespace Tovrane
