/*
 * Defines fixed variants as plain data, each a call id with the ids of the lines to switch off.
 * The same call can appear in several variants with different lists, so a call id alone does not
 * identify one. kAll gathers pointers to them for code that goes through the whole set.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

/// The variants of ordinary calls that scenario events force by switching lines off. They stand together so
/// that the check of the calls can walk every one.
namespace Tovrane::EventCallVariants {

struct Variant {
    std::string callID;
    std::vector<std::string> deactivatedIds;
};

inline const Variant kBlizzardFirstTruck{"anch2truck",
                                         {"intro2", "noadress", "yesing", "ask1", "desc1", "desc3", "trap",
                                          "outside", "car1", "car2", "yesleakp", "noleak", "water"}};
inline const Variant kBlizzardHomeless{"genhomeless", {"introc", "introa", "lay", "lay2", "agressivehom"}};
inline const Variant kBlizzardSearch{"gensearch", {"napped", "daught", "baby", "grandma"}};
// Uses the same call as kBlizzardFirstTruck but switches off "intro" where that one switches off
// "intro2", so the two do not open on the same set of lines.
inline const Variant kBlizzardSecondTruck{
    "anch2truck",
    {"intro", "adress", "nosign", "ask2", "desc2", "exp", "outside", "poison1", "car3", "leak"}};

inline const Variant kConcertVandals{"genvandals", {"2a", "pedestrian", "destroybuild", "park", "shop"}};
inline const Variant kConcertWater{"mia4water", {"introa", "introc", "conyes", "shark", "nothing"}};
inline const Variant kConcertBreath{
    "genbreath",
    {"2gym", "2house", "2street", "3gym", "heartattackgym", "heartattackhouse", "heartattackstreet"}};

// Differs from kConcertBreath in two places: "3street" is switched off here, and
// "heartattackhouse" is left on.
inline const Variant kRiotBreath{
    "genbreath", {"2gym", "2house", "2street", "3gym", "3street", "heartattackgym", "heartattackstreet"}};
inline const Variant kRiotWater{"mia4water",
                                {"introb", "introc", "sureno", "men", "swimyes", "swimrescue", "rescueryes"}};
inline const Variant kRiotVandals{"genvandals",
                                  {"2a", "bus", "two", "group", "destroybuild", "pedestrian", "door",
                                   "graffiti", "firen", "injuriesyes", "injfight"}};

// Filled by hand, so a new variant must be added here too or a walk over the list will miss it. It
// holds addresses and not copies, which is why it can be constexpr although the variants contain
// strings and vectors.
inline constexpr std::array kAll{
    &kBlizzardFirstTruck, &kBlizzardHomeless, &kBlizzardSearch, &kBlizzardSecondTruck, &kConcertVandals,
    &kConcertWater,       &kConcertBreath,    &kRiotBreath,     &kRiotWater,           &kRiotVandals};

}  // namespace Tovrane::EventCallVariants
