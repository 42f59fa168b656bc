#pragma once

#include "core/duty/screens/screen_port.hpp"
#include "engine/ref.hpp"

namespace Tovrane {

class PoliceBase;

enum class TUTORIAL_PHASE {
    START,
    INFO_1,
    INFO_2,
    SELECT_MOBILE,
    SEND_MOBILE,
    INFO_GO,
    BASES_MOBILE,
    DEPLOY_MOBILE,
    WAIT,
    REPORT,
    ADDRESS,
    SENDUNIT_MOBILE,
    SENTWRONG,
    SENTOK,
    SHOWONSITE,
    SHOWONSITE2_MOBILE,
    CALL,
    CONVERSATION,
    DECISION,
    CARRYON,
    OFF,
    SURESKIP,
    PREPARE,
    START_SEARCH,
    SELECT_UNIT_TO_SEARCH,
    SEND_UNIT_TO_SEARCH,
    STAY,
    CLEAR,
    FOUND,
    REMINDER,
    SEND_UNIT_TO_MARKER,
    AUTO_SEARCH,
    MANUAL_SEARCH,
    NOTFOUND,
};

/// What the tutorial is told as things happen.
enum class TUTORIALACTION {
    OK,
    SKIP,
    DEPLOYMENT,
    SELECT,
    SEND,
    STARTDUTY,
    NEWREPORT,
    NEWREPORTCLICK,
    ADDRESSCLICK,
    UNITSENT,
    ANSWERCALL,
    FIRSTOPTION,
    UNITARRIVE,
    CALLFAILED,
    CONVERSATIONEND,
    ENDDUTY,
    IGNORE,
    CONVRESOLVED,
    REPORTRESOLVED,
    SENTWRONG,
    TIPOFF,
    REPORTOFF,
    SELECT_UNIT_TO_SEARCH,
    SEND_UNIT_TO_SEARCH,
    CLEAR_SECTOR,
    FOUND,
    SEND_UNIT_TO_MARKER,
    START_AUTO_SEARCH,
    NOTFOUND,
};

/// The tutorial as the rules see it: they report what happens, and hold back whatever would disturb it.
class Tutorial : public ScreenPort<Tutorial> {
public:
    virtual ~Tutorial() = default;

    virtual void notifyAction(TUTORIALACTION /*action*/) {}
    virtual void startTutorial() {}
    virtual void turnOffTutorial() {}
    virtual bool canStartSearchTutorial() const { return false; }
    virtual void startSearchTutorial() {}
    virtual void hidePanel() {}

    bool isRolling() const { return state != TUTORIAL_PHASE::OFF; }
    bool canStartDeployment() const { return !isRolling() || state == TUTORIAL_PHASE::INFO_2; }
    bool canStartDuty() const { return !isRolling() || state == TUTORIAL_PHASE::DEPLOY_MOBILE; }
    /// Sectors are not searched until the lesson has come to them.
    bool blockSearch() const {
        using enum TUTORIAL_PHASE;
        return state == START_SEARCH || state == SELECT_UNIT_TO_SEARCH || state == SEND_UNIT_TO_MARKER ||
               state == AUTO_SEARCH || state == MANUAL_SEARCH;
    }

    TUTORIAL_PHASE state = TUTORIAL_PHASE::OFF;
    /// The unit that the search lesson follows.
    Ref<PoliceBase> unitToSearch;
    /// The first-duty tutorial was started in this duty, even if it is over by now.
    bool tutorialBegan = false;
    bool searchTutorialEnabled = false;
};

inline Tutorial& tutorial() {
    return Tutorial::current();
}

}  // namespace Tovrane
