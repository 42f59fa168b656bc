#pragma once

#include "core/model/color.hpp"

#include <memory>
#include <string>

namespace Tovrane {

/// A person's name and look: either a photo, or the numbers of the parts that a portrait is drawn from.
class PersonDetails {
public:
    static constexpr int kTopRank = 6;
    static constexpr int kPoliceHat = 1;
    static constexpr int kMedicalHat = 2;
    static constexpr int kFireHat = 3;
    static constexpr int kArmyHat = 4;

    /// A passer-by of any age.
    static std::shared_ptr<PersonDetails> getRandomPerson();

    void randomTeammemberFace() { randomizeRest(); }
    /// Draws the look, and whichever of kind, sex and name is still empty.
    void randomizeRest();
    void setFaceroot();
    void randomizeName();

    void describe(XmlRecord& xml);

    std::string name;
    /// "White", "AfAm", "Old" or "Children"; empty with a photo.
    std::string type;
    /// "M" or "W".
    std::string sex;
    /// The folder of the drawn parts below "Faces/".
    std::string faceRoot;
    /// A resource path; empty for a drawn person.
    std::string photo;
    /// The tint of the drawn head and face.
    Color colord;
    int headNo = 0;
    int faceNo = 0;
    int hairNo = 0;
    int beardNo = 0;
    int glassesNo = 0;
    /// 0 for none.
    int hatNo = 0;
    int rank = 0;

private:
    bool takePhoto();
    void drawParts();
};

}  // namespace Tovrane
