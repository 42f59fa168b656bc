/*
 * Brings a game saved without end conditions up to date. checkIfOldSave takes the missing
 * endConditions as the mark of such a save, fills it in, and hands a career game to the routine
 * for its city, which sets call and report intervals, logs an event and sets a reputation border.
 * Because endConditions is then present, a second run changes nothing.
 */
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/scenario_event.hpp"

namespace Tovrane {
namespace {

bool isStory() {
    return LevelData::careerMode == CareerModes::UNIQUE;
}

// Four plain integers in the order calls min, calls max, reports min, reports max; the compiler
// will not notice a swap.
void setIntervals(LevelData& game, int callsMin, int callsMax, int reportsMin, int reportsMax) {
    game.callTimesMin = callsMin;
    game.callTimesMax = callsMax;
    game.reportTimesMin = reportsMin;
    game.reportTimesMax = reportsMax;
}

void addCalls(LevelData& game, std::initializer_list<ConversationSpec> calls) {
    auto& scripted = game.scenarioConversations->conversationsSpec;
    // Appends to the calls already there, so running an upgrade twice would double the script.
    scripted.insert(scripted.end(), calls);
}

void upgradeWashington(LevelData& game) {
    if (isStory()) {
        addCalls(
            game,
            {
                {"wa3", 0, 0, {}},
                {"gen10_3", 0, 1, {"wheny", "injured1", "injured2", "carsno", "cars1", "whoi", "whoother"}},
                {"gen11_2", 0, 2, {"2", "whenm", "whenh", "injured1", "injured2", "finea", "way"}},
                {"gen13_2", 0, 3, {"faintno", "breathno", "drunkyes", "breathsmell", "breathno"}},
                {"gen14", 0, 4, {"w1", "w3"}},
                {"gen16", 1, 0, {"now", "idk", "gta"}},
                {"gen20_2", 1, 1, {"2b", "garbage", "garage", "burnout", "cause1", "teens"}},
                {"wa1", 1, 2, {}},
                {"gen19", 1, 3, {"weeks", "headache", "othersym", "noeat", "burritoeat"}},
                {"drumvale", 1, 4, {}},
                {"gen20_2", 2, 0, {"room", "garage", "2b"}},
                {"gen16", 2, 1, {"now", "ok", "ok2", "gta", "parking", "hour"}},
                {"gen10", 2, 2, {"whenm", "whenh", "injured1", "injured2"}},
                {"wa2", 2, 3, {}},
                {"gen22",
                 1,
                 3,
                 {"2", "2b", "side", "mall", "illegal", "blocking", "myspot", "nospace", "privat"}},
            });
        // hasServedItsDuties compares with >=, so the city can end once dutiesDone reaches 4.
        game.endCityAfterDuties = 4;
        setIntervals(game, 88, 93, 10, 28);
    } else if (LevelData::careerMode == CareerModes::DAILYROUTINE) {
        // The same four ids that carry an empty list in the story script; only wa3 has other
        // numbers, 0, 3 in place of 0, 0.
        addCalls(game, {{"wa3", 0, 3, {}}, {"wa1", 1, 2, {}}, {"drumvale", 1, 4, {}}, {"wa2", 2, 3, {}}});
        setIntervals(game, 25, 35, 10, 30);
    }
    // Applies in each career mode. getEventChance leaves out logged events, so this one will not
    // be drawn again.
    game.eventsLog.push_back({EventId::kBombThreat, 0});
    game.endConditions->reputationBorder = 500;
}

void upgradeBoston(LevelData& game) {
    if (isStory()) game.endCityAfterDuties = 3;
    // Unlike the duty count above, the intervals are set in each career mode.
    setIntervals(game, 135, 170, 20, 30);
    game.eventsLog.push_back({EventId::kRiot, 0});
    game.endConditions->reputationBorder = 400;
}

void upgradeDetroit(LevelData& game) {
    if (isStory()) game.endCityAfterDuties = 2;
    setIntervals(game, 88, 93, 20, 40);
    game.eventsLog.push_back({EventId::kBigFire, 0});
    game.endConditions->reputationBorder = 360;
}

}  // namespace

void GameManager::checkIfOldSave() {
    LevelData& game = *levelData;
    if (game.endConditions) return;
    // Must precede the upgrades, which write through endConditions. It also precedes the career
    // test, so a free game keeps default conditions and is not examined again.
    game.endConditions.emplace();
    // A free game has no end conditions either, and must not get a campaign's script.
    if (!LevelData::isCareer) return;
    if (game.cityId == "158368533") upgradeWashington(game);
    if (game.cityId == "158809705") upgradeBoston(game);
    if (game.cityId == "campaign_detroit") upgradeDetroit(game);
}

}  // namespace Tovrane
