/*
 * Plays at random, using the controls of whichever screen is up, to drive the game into unusual
 * states. act first lets go of all keys, then usually does nothing; otherwise it answers an open
 * box, moves on if its deadline has passed, or picks a random action for the current screen. The
 * deadline is what makes a run progress, since random play alone might never start or end a duty.
 * Choices are drawn from the one seeded generator, so adding, removing or reordering a draw
 * changes all that follows for a given seed.
 */
#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "citymap/map/city_map.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/management/management_gui.hpp"
#include "gameui/management/managment_manager.hpp"
#include "gameui/map/map_keys.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/report_base.hpp"
#include "play/controls.hpp"
#include "play/player.hpp"

namespace Tovrane::Play {
namespace {

using Button = PopUpManager::Button;

// At 60 frames a second this makes about 9 actions a second.
constexpr float kActionsPerFrame = 0.15f;
/// Real seconds of fooling about on the management screen, and after the duty's clock has run out.
constexpr double kManagementTime = 30;
constexpr double kOvertime = 120;

class Monkey final : public Player {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void act() override {
        // Comes before the chance below, so a key pressed in one call is let go in the next even
        // if nothing else happens then.
        Engine::input().releaseAll();
        if (!chance(kActionsPerFrame)) return;
        const GameManager& game = *GameManager::instance;
        const double now = Engine::clock().now;
        // The deadline moves along while the duty's clock runs and stands still once it is out. If
        // the last update came at 500, the monkey moves on after 620.
        if (game.dutyMode && game.timeLeft > 0) stopAt_ = now + kOvertime;
        // Renewed for as long as the summary is shown, so the time on the management screen counts
        // from its closing. The first call also sets it, which is why it can be read without a
        // check below.
        if (DutySummary::instance->isShown() || !stopAt_) stopAt_ = now + kManagementTime;

        // Comes before the deadline, so boxes get a random answer even when it is time to move on.
        if (PopUpManager::instance->alertPanel && PopUpManager::instance->popUp) return answerBox();
        if (now > *stopAt_) return moveOn();
        if (chance(0.05f)) return pressKey();
        if (chance(0.005f)) return turnDevice();
        if (isCovered()) {
            Controls::clearTheWay();
        } else if (ManagmentManager::instance->isShown()) {
            manage();
        } else if (ManagmentManager::instance->isPlacementShown()) {
            place();
        } else if (GUIGameManager::instance->frame().shown) {
            dispatch();
        }
    }

private:
    // A tip does not count here, so the monkey plays on with one on the screen until moveOn clears
    // it.
    static bool isCovered() {
        return PopUpManager::instance->popUp || DutySummary::instance->isShown() ||
               CreditsManager::instance->canvasShown;
    }

    bool chance(float share) { return random_.value() < share; }

    /// Also beyond the map's edge.
    QPointF anywhere() {
        constexpr float kMargin = 30;
        return {random_.range(-kMargin, CityMap::kWidth + kMargin),
                random_.range(-kMargin, CityMap::kHeight + kMargin)};
    }

    QVariant anyKey(const KeyedListModel* list) {
        // An empty list gives an invalid QVariant, which callers turn into 0 or an empty string
        // and pass on as it is.
        return list->rows().empty() ? QVariant() : random_.pick(list->rows())["key"];
    }

    template <class Object>
    QString anyOf(const std::vector<Ref<Object>>& objects) {
        return objects.empty() ? QString() : mapKey(*random_.pick(objects));
    }

    QString anyIncident() {
        const auto& rows = GameManager::instance->incidentRows;
        return rows.empty() ? QString() : mapKey(*random_.pick(rows).related);
    }

    /// Lets go of the controls, so that the duty can begin or end.
    static void moveOn() {
        if (Controls::clearTheWay()) return;
        if (GameManager::instance->dutyMode) {
            // Steps are counted from 0, so this is the last one.
            GUIGameManager::instance->clock()->press(TimeLeft::stepCount() - 1);
        } else {
            Controls::goOnDuty();
        }
    }

    /// It seldom agrees to leave a duty, or none would ever be played out.
    void answerBox() {
        const bool agrees = chance(GameManager::instance->gamePaused ? 0.03f : 0.7f);
        PopUpManager::instance->press(agrees ? Button::Confirm : Button::Cancel);
    }

    void pressKey() {
        // The subtraction keeps Count, which is no key, out of the draw.
        Engine::input().press(
            static_cast<Engine::Key>(random_.between(0, static_cast<int>(Engine::Key::Count) - 1)));
    }

    static void turnDevice() {
        const Vec2 size = Engine::input().screenSize;
        // Reports the screen with width and height swapped: 1920 by 1080 becomes 1080 by 1920.
        ScreenOrientationComponent::screenResized({size.y, size.x});
    }

    DragableTag anyTag() {
        const ManagmentManager& screen = *ManagmentManager::instance;
        const auto panel = static_cast<Stock::Panel>(random_.between(0, 3));
        std::vector<DragableTag> tags;
        for (const auto& row : chance(0.5f) ? screen.stock.owned(panel) : screen.stock.offered(panel)) {
            tags.push_back(row.tag);
        }
        // Things of a random squad join the choice in three cases out of ten, and whenever the
        // panel has nothing to pick.
        if (!screen.cards().empty() && (tags.empty() || chance(0.3f))) {
            const PoliceSquad& squad = *random_.pick(screen.cards())->policeSquad;
            for (const auto& vehicle : squad.vehicles) tags.push_back({vehicle});
            for (const auto& member : squad.members) {
                tags.push_back({member});
                for (const auto& item : member->carried()) tags.push_back({item});
            }
        }
        // manage does nothing further when the tag has no object set.
        return tags.empty() ? DragableTag() : random_.pick(tags);
    }

    Slot anySlot() {
        const auto kind = static_cast<Slot::Kind>(random_.between(0, static_cast<int>(Slot::Kind::Market)));
        // Relies on the order of the kinds: None and those from AllResources onwards need no card,
        // while the ones between belong to a squad.
        if (kind == Slot::Kind::None || kind >= Slot::Kind::AllResources) return {kind};
        const auto& cards = ManagmentManager::instance->cards();
        if (cards.empty()) return {};
        const auto card = random_.pick(cards);
        // A card without rows is given its vehicle slot instead, which also keeps the draw below
        // from running from 0 to -1.
        if (kind == Slot::Kind::Vehicle || card->rows().empty()) return {Slot::Kind::Vehicle, card};
        return {kind, card,
                static_cast<std::size_t>(random_.between(0, static_cast<int>(card->rows().size()) - 1))};
    }

    void manage() {
        ManagementGUI& gui = *ManagementGUI::instance;
        const DragableTag thing = anyTag();
        if (!thing.gameLogicObject) return;
        const QVariant tag = QVariant::fromValue(thing);
        const Slot place = anySlot();
        const QVariant slot = QVariant::fromValue(place);
        // The cases 0 to 9 take half of the draws and dragging takes the rest. Drastic actions
        // have a second chance to pass: removing a squad comes up in at most 1/20 × 0.3, or 1.5
        // percent, of the turns.
        switch (random_.between(0, 19)) {
        case 0: return gui.buy(tag);
        case 1: return gui.sell(tag);
        case 2: return gui.addSquad();
        case 3: return place.card && chance(0.3f) ? gui.removeSquad(slot) : gui.cancelDrag();
        // The name holds angle brackets, an ampersand, quotes and letters outside ASCII, so it
        // exercises the handling of special characters.
        case 4: return place.card ? gui.renameSquad(slot, "<Żółw> & \"co\"") : gui.cancelDrag();
        case 5: return gui.expandPanel(random_.between(0, 3));
        case 6: return gui.filter(chance(0.5f) ? "police" : "fire", chance(0.5f));
        case 7: return chance(0.2f) ? gui.baseSummary() : gui.cancelDrag();
        case 8: return LevelData::isCareer ? gui.cancelDrag() : gui.answerCalls(chance(0.8f));
        case 9: return chance(0.2f) ? gui.deploy() : gui.cancelDrag();
        default:
            // Drops even if the drag was refused, and leaves one started drag in five hanging, so
            // later actions meet a drag that is still open.
            if (!gui.beginDrag(tag) || chance(0.8f)) gui.drop(slot);
        }
    }

    void place() {
        switch (random_.between(0, 2)) {
        case 0: return ManagementGUI::instance->placeBuildingAnywhere();
        case 1: return ManagementGUI::instance->leavePlacement();
        default: return touchMap();
        }
    }

    void dispatch() {
        // Out of six draws, two go to the window, two to the markers and one each to the map and
        // the duty screen.
        switch (random_.between(0, 5)) {
        case 0: return touchMap();
        case 1: return useDutyScreen();
        case 2:
        case 3: return useWindow();
        default: return touchMarkers();
        }
    }

    void touchMap() {
        MapView& map = *MapView::instance;
        switch (random_.between(0, 4)) {
        case 0: return map.turnWheel(random_.range(-3, 3));
        case 1: return map.pinch(random_.range(0.5f, 2));
        case 2:
            map.startMapDrag(anywhere());
            map.dragMap(anywhere());
            return map.releaseMap();
        default:
            const QPointF point = anywhere();
            // The number of taps is drawn once, at the start of the loop; two taps follow each
            // other within the same frame.
            for (int taps = random_.between(1, 2); taps > 0; --taps) {
                map.pressMap(point);
                map.releaseMap();
            }
        }
    }

    void touchMarkers() {
        MapView& map = *MapView::instance;
        const GameManager& game = *GameManager::instance;
        // All three keys are drawn before the switch, whichever case follows. A key is empty when
        // its list is, and is passed on like that.
        const QString unit = anyOf(game.policeList);
        const QString building = anyOf(game.infastructureList);
        const QString incident = anyIncident();
        switch (random_.between(0, 7)) {
        case 0: return map.tapUnit(unit);
        case 1:
            for (int taps = random_.between(1, 2); taps > 0; --taps) map.pressBuilding(building);
            return;
        case 2:
            for (int taps = random_.between(1, 2); taps > 0; --taps) map.pressIncident(incident);
            return;
        case 3:
        // Moves only a drag that is already open, so most gestures spread over several calls.
        case 4: return dragged_.isEmpty() ? void() : map.dragUnit(dragged_, anywhere());
        default:
            // The assignment inside the call remembers the unit. If there was none, the key stays
            // empty and a later turn starts afresh.
            if (dragged_.isEmpty()) return map.startUnitDrag(dragged_ = unit, anywhere());
            if (chance(0.1f)) return map.cancelUnitDrag(std::exchange(dragged_, {}));
            // Of the drops, 80 percent go to the incident, 0.2 × 0.5 = 10 percent to the building
            // and 10 percent to no target. The exchange empties the key, so the next turn can
            // start a new drag.
            map.dropUnit(std::exchange(dragged_, {}),
                         chance(0.8f)   ? incident
                         : chance(0.5f) ? building
                                        : QString(),
                         anywhere());
        }
    }

    void useDutyScreen() {
        GUIGameManager& screen = *GUIGameManager::instance;
        UnitsTab& units = *screen.unitsTab();
        ReportsTab& reports = *screen.reportsTab();
        // The screen fills its lists only for a view.
        units.refresh();
        reports.refresh();
        // A ringing call and a waiting deployment are tried ahead of the even draw, or they would
        // seldom be dealt with.
        if (screen.frame().ringing && chance(0.5f)) return screen.answerCall();
        if (screen.frame().deploying && chance(0.3f)) return screen.startDuty();
        switch (random_.between(0, 7)) {
        case 0: return screen.openNewReport();
        case 1: return screen.clock()->press(random_.between(0, TimeLeft::stepCount() - 1));
        case 2: return units.clicked(anyKey(units.units()).toInt());
        case 3: return units.changeTabState(random_.between(0, 1));
        case 4: return chance(0.2f) ? units.selectReinforcement(anyKey(units.offers()).toString()) : void();
        case 5: return reports.open(anyKey(reports.rows()).toInt());
        case 6: return reports.sendSelectedUnit(anyKey(reports.rows()).toInt());
        // Leaving by the back button comes up in 1/8 × 0.05, about 0.6 percent, of the draws that
        // get here.
        default: return chance(0.05f) ? screen.back() : void();
        }
    }

    void useWindow() {
        IncidentWindowController& window = *IncidentWindowController::instance;
        if (!window.shown()) return;
        // An open call takes six turns in ten; in the others the window's remaining controls are
        // tried while it is open.
        if (CallPanelController* call = Controls::openCall(); call && chance(0.6f)) {
            // With no answers to choose from, the call is skipped along instead.
            return call->answers()->count() > 0 ? call->choose(anyKey(call->answers()).toString())
                                                : call->skip();
        }
        // Most of the buttons below are pressed only if this state offers them, as a person could
        // press no others.
        const IncidentWindowState frame = window.frame();
        OnSiteController& onSite = *window.onSite();
        const int entry = anyKey(chance(0.5f) ? onSite.crew() : onSite.elements()).toInt();
        switch (random_.between(0, 9)) {
        // Ignoring would end many incidents early, so it is held to 1 percent of these draws.
        case 0: return frame.offersIgnore && chance(0.1f) ? window.ignore() : void();
        case 1: return frame.offersWait ? window.wait() : void();
        case 2: return frame.offersCallAll ? window.callAll() : void();
        case 3: return frame.offersClose ? window.close() : void();
        case 4: return frame.offersSlide ? window.toggleMinimized() : window.addressClick();
        case 5: return window.chooseTab(random_.between(0, 2));
        case 6: return chance(0.5f) ? onSite.pointerEntered(entry) : onSite.pointerLeft();
        default: return onSite.click(entry);
        }
    }

    Engine::Random random_;
    // Empty until the first action; afterwards a time on the engine's clock, in the same seconds
    // as now.
    std::optional<double> stopAt_;
    /// The key of the unit under its finger.
    QString dragged_;
};

}  // namespace

std::unique_ptr<Player> makeMonkey(std::uint64_t seed) {
    return std::make_unique<Monkey>(seed);
}

}  // namespace Tovrane::Play
