/*
 * Supplies the name lists from which PersonDetails::randomizeName puts together a first name and a
 * surname. The three tables share one array type with a fixed length of 100, and each fills it
 * exactly. One entry too many does not compile, but one too few does, and leaves an empty
 * string_view at the end that could be drawn as a blank name; so replace entries one for one, or
 * change the length for all three tables together. The views point at string literals, which live
 * as long as the program.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tovrane::PersonNames {

using Table = std::array<std::string_view, 100>;

// clang-format off
inline constexpr Table surenames{
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis", "Rodriguez", "Martinez",
    "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas", "Taylor", "Moore", "Jackson",
    "Martin", "Lee", "Perez", "Thompson", "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis",
    "Robinson", "Walker", "Young", "Allen", "King", "Wright", "Scott", "Torres", "Nguyen", "Hill", "Flores",
    "Green", "Adams", "Nelson", "Baker", "Hall", "Rivera", "Campbell", "Mitchell", "Carter", "Roberts",
    "Gomez", "Phillips", "Evans", "Turner", "Diaz", "Parker", "Cruz", "Edwards", "Collins", "Reyes",
    "Stewart", "Morris", "Morales", "Murphy", "Cook", "Rogers", "Gutierrez", "Ortiz", "Morgan", "Cooper",
    "Peterson", "Bailey", "Reed", "Kelly", "Howard", "Ramos", "Kim", "Cox", "Ward", "Richardson", "Watson",
    "Brooks", "Chavez", "Wood", "James", "Bennett", "Gray", "Mendoza", "Ruiz", "Hughes", "Price", "Alvarez",
    "Castillo", "Sanders", "Patel", "Myers", "Long", "Ross", "Foster", "Chen",
};
// Drawn from only when sex is exactly "M". First name and surname are picked independently, giving
// 100 * 100 = 10,000 pairs, among them "James James", as some names stand in both tables.
inline constexpr Table menNames{
    "Noah", "Liam", "Mason", "Jacob", "William", "Ethan", "James", "Alexander", "Michael", "Benjamin",
    "Elijah", "Daniel", "Aiden", "Logan", "Matthew", "Lucas", "Jackson", "David", "Oliver", "Jayden",
    "Joseph", "Gabriel", "Samuel", "Carter", "Anthony", "John", "Dylan", "Luke", "Henry", "Andrew", "Isaac",
    "Christopher", "Joshua", "Wyatt", "Sebastian", "Owen", "Caleb", "Nathan", "Ryan", "Jack", "Hunter",
    "Levi", "Christian", "Julian", "Landon", "Grayson", "Jonathan", "Isaiah", "Charles", "Thomas", "Aaron",
    "Eli", "Connor", "Jeremiah", "Cameron", "Josiah", "Adrian", "Colton", "Jordan", "Nicholas", "Robert",
    "Angel", "Hudson", "Lincoln", "Evan", "Dominic", "Austin", "Gavin", "Nolan", "Parker", "Adam", "Chase",
    "Ian", "Cooper", "Kevin", "Jose", "Tyler", "Brandon", "Asher", "Mateo", "Jason", "Zachary", "Carson",
    "Xavier", "Leo", "Ezra", "Nathaniel", "Vincent", "Miles", "Luis", "Carlos", "Marcus", "Omar", "Diego",
    "Victor", "Patrick", "George", "Malik", "Andre", "Peter",
};
// Used for every sex value other than "M", an empty one included, so sex has to be settled before
// a name is drawn.
inline constexpr Table womenNames{
    "Emma", "Olivia", "Sophia", "Ava", "Isabella", "Mia", "Abigail", "Emily", "Charlotte", "Harper",
    "Madison", "Amelia", "Elizabeth", "Sofia", "Evelyn", "Avery", "Chloe", "Ella", "Grace", "Victoria",
    "Aubrey", "Scarlett", "Zoey", "Addison", "Lily", "Lillian", "Natalie", "Hannah", "Aria", "Layla",
    "Brooklyn", "Alexa", "Zoe", "Penelope", "Riley", "Leah", "Audrey", "Savannah", "Allison", "Samantha",
    "Nora", "Skylar", "Camila", "Anna", "Ariana", "Ellie", "Aaliyah", "Claire", "Violet", "Stella", "Sadie",
    "Mila", "Gabriella", "Lucy", "Kennedy", "Sarah", "Madelyn", "Eleanor", "Kaylee", "Caroline", "Hazel",
    "Hailey", "Kylie", "Autumn", "Piper", "Maya", "Serenity", "Mackenzie", "Bella", "Eva", "Taylor",
    "Naomi", "Aurora", "Melanie", "Lydia", "Brianna", "Ruby", "Katherine", "Ashley", "Alexis", "Alice",
    "Cora", "Julia", "Madeline", "Faith", "Annabelle", "Alyssa", "Vivian", "Gianna", "Quinn", "Clara",
    "Elena", "Jasmine", "Rachel", "Maria", "Nicole", "Diana", "Imani", "Rosa", "Teresa",
};
// clang-format on

}  // namespace Tovrane::PersonNames
