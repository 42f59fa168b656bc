#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tovrane {

class XmlRecord;

struct RandomPerson {
    std::string name;
    std::string surename;
    std::string sex;
    std::string photoName;
    std::string type;
    bool generated = false;

    void describe(XmlRecord& xml);
};

/// The people who have a photo. Whoever is drawn stays out for the rest of the run.
class RandomPersonDatabase {
public:
    /// Reads the database unless it is loaded, leaving out the photos that the current city game has used.
    static void Load();

    /// Takes someone out at random; none when nobody is left.
    std::optional<RandomPerson> getRandomPerson();
    void Save(const std::filesystem::path& path);

    void describe(XmlRecord& xml);

    static std::optional<RandomPersonDatabase> instance;
    std::vector<RandomPerson> randomizablePeople;
};

}  // namespace Tovrane
