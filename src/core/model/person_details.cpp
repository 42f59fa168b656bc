/*
 * Makes up a person's name and look by chance. randomizeRest may first try for a ready photo
 * through takePhoto; failing that, it settles type and sex, and only then draws the parts, tint,
 * folder and name, as these depend on them. Photos given out are noted in the current LevelData,
 * so that later draws can pass over them.
 */
#include "core/model/person_details.hpp"

#include "core/model/level_data.hpp"
#include "core/model/person_names.hpp"
#include "core/model/random_person_database.hpp"
#include "core/model/xml_record.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Tovrane {
namespace {

bool drawAbove(float threshold) {
    return Engine::random().value() > threshold;
}

/// Someone whose photo the city game has not given out yet.
std::optional<RandomPerson> drawUnusedPerson(RandomPersonDatabase& database,
                                             const std::vector<std::string>& usedPhotos) {
    constexpr int kAttempts = 5;
    // Each draw takes the person out of the database, so a rejected one does not come up again. An
    // empty pool or an empty photo name ends the search early.
    auto person = database.getRandomPerson();
    for (int attempt = 0; attempt < kAttempts && person && !person->photoName.empty(); ++attempt) {
        if (std::ranges::count(usedPhotos, person->photoName) == 0) return person;
        person = database.getRandomPerson();
    }
    Log::warning("failed to find a new photo...");
    return std::nullopt;
}

}  // namespace

std::shared_ptr<PersonDetails> PersonDetails::getRandomPerson() {
    auto person = std::make_shared<PersonDetails>();
    // If the random value is spread evenly over 0 to 1, about 30% become "Old" and 0.7 * 0.3 = 21%
    // "Children". The rest keep an empty type, without which randomizeRest would not try for a
    // photo.
    if (drawAbove(0.7f))
        person->type = "Old";
    else if (drawAbove(0.7f))
        person->type = "Children";
    person->randomizeRest();
    return person;
}

void PersonDetails::randomizeRest() {
    // takePhoto stands last because it uses up a person from the database. On success type stays
    // empty and no parts are drawn.
    if (photo.empty() && sex.empty() && type.empty() && drawAbove(0.5f) && takePhoto()) return;

    if (type.empty()) type = drawAbove(0.7f) ? "AfAm" : "White";
    if (sex.empty()) {
        sex = drawAbove(0.66f) ? "W" : "M";
        // drawParts leaves a white woman's beard number alone, so it is cleared here.
        if (sex == "W") beardNo = 0;
    }
    drawParts();

    auto& random = Engine::random();
    const float hue = random.range(0.f, 0.16f);
    const float saturation = random.range(0.f, 0.25f);
    colord = Color::fromHsv(hue, saturation, random.range(0.75f, 1.f));

    setFaceroot();
    randomizeName();
}

bool PersonDetails::takePhoto() {
    LevelData* game = LevelData::current();
    if (game == nullptr) return false;
    RandomPersonDatabase::Load();
    auto& database = RandomPersonDatabase::instance;
    // Also covers an empty pool, since 0 >= 0 gives up as well.
    if (!database || game->generatedFaces.size() >= database->randomizablePeople.size()) return false;

    const auto person = drawUnusedPerson(*database, game->generatedFaces);
    if (!person) return false;

    // The bare name is stored, without the folder, because it is compared with photoName.
    game->generatedFaces.push_back(person->photoName);
    photo = "Photos/" + person->photoName;
    sex = person->sex.empty() ? "M" : person->sex;
    if (person->name.empty())
        randomizeName();
    else
        name = person->name + " " + person->surename;
    return true;
}

void PersonDetails::drawParts() {
    const bool man = sex == "M";
    const bool whiteWoman = type == "White" && sex == "W";
    const int variants = type == "White" && man ? 5 : whiteWoman ? 4 : 3;
    headNo = Engine::random().between(1, variants);
    faceNo = Engine::random().between(1, variants);
    hairNo = Engine::random().between(1, variants);

    if (man && (type == "White" || type == "AfAm"))
        beardNo = Engine::random().between(0, 3);
    else if (!whiteWoman)
        beardNo = 0;
}

void PersonDetails::setFaceroot() {
    // A white man's root is left as it is, empty on a new object: his head 3 is "Faces/Head_3", an
    // old woman's "Faces/OldW/Head_3".
    if (type != "White" || sex != "M") faceRoot = type + sex + "/";
}

void PersonDetails::randomizeName() {
    // A name already set is kept, so a new one needs the field emptied first.
    if (!name.empty()) return;
    const auto firstName =
        Engine::random().pick(sex == "M" ? PersonNames::menNames : PersonNames::womenNames);
    name = fmt::format("{} {}", firstName, Engine::random().pick(PersonNames::surenames));
}

void PersonDetails::describe(XmlRecord& xml) {
    xml.field("name", name);
    xml.field("type", type);
    xml.field("sex", sex);
    xml.field("faceRoot", faceRoot);
    xml.field("photo", photo);
    xml.field("colord", colord);
    xml.field("headNo", headNo);
    xml.field("faceNo", faceNo);
    xml.field("hairNo", hairNo);
    xml.field("beardNo", beardNo);
    xml.field("glassesNo", glassesNo);
    xml.field("hatNo", hatNo);
    xml.field("rank", rank);
}

}  // namespace Tovrane
