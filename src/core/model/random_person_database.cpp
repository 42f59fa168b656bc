/*
 * Holds the pool of people with photos, read once from a resource and then used up draw by draw.
 * PersonDetails calls Load before each use and must still check instance, which stays empty if the
 * resource is missing.
 */
#include "core/model/random_person_database.hpp"

#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "engine/files.hpp"
#include "engine/launch_reset.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

constexpr const char* kResource = "PeopleDatabase";
constexpr const char* kRoot = "RandomPersonDatabase";

}  // namespace

std::optional<RandomPersonDatabase> RandomPersonDatabase::instance;
const Engine::LaunchReset kLaunchReset{RandomPersonDatabase::instance};

void RandomPerson::describe(XmlRecord& xml) {
    xml.attribute("name", name);
    xml.attribute("surename", surename);
    xml.attribute("sex", sex);
    xml.attribute("photoName", photoName);
    xml.attribute("type", type);
    xml.attribute("generated", generated);
}

void RandomPersonDatabase::Load() {
    if (instance) return;
    if (!Engine::resources().exists(kResource)) {
        Log::error("no PeopleDatabase??");
        return;
    }

    RandomPersonDatabase database;
    XmlRecord::read(Engine::resources().text(kResource), kRoot,
                    [&](XmlRecord& xml) { database.describe(xml); });
    // This filter sees only the game current at loading, so drawUnusedPerson checks the photos
    // again.
    if (const LevelData* game = LevelData::current()) {
        std::erase_if(database.randomizablePeople, [&](const RandomPerson& person) {
            return std::ranges::count(game->generatedFaces, person.photoName) > 0;
        });
    }
    // Set last, so that a read that throws leaves instance empty and the next Load tries again.
    instance = std::move(database);
}

std::optional<RandomPerson> RandomPersonDatabase::getRandomPerson() {
    if (randomizablePeople.empty()) return std::nullopt;
    const auto drawn = randomizablePeople.begin() +
                       Engine::random().between(0, static_cast<int>(randomizablePeople.size()) - 1);
    // Moved out before erase, which shifts later entries into this slot. The empty check above
    // keeps the upper bound from becoming -1.
    RandomPerson person = std::move(*drawn);
    randomizablePeople.erase(drawn);
    return person;
}

void RandomPersonDatabase::Save(const std::filesystem::path& path) {
    // Writes only the people not yet drawn.
    Files::write(path, XmlRecord::write(kRoot, [this](XmlRecord& xml) { describe(xml); }));
}

void RandomPersonDatabase::describe(XmlRecord& xml) {
    xml.list("randomizablePeople", "RandomPerson", randomizablePeople);
}

}  // namespace Tovrane
