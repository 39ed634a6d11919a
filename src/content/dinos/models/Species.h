#pragma once

#include "content/kit/Model.h"

#include <string>
#include <vector>

namespace Content::Dinos {

/// How a species gets about, which decides its animations.
enum class Gait { FourLegs, TwoLegs, Paddles, Tail, Wings };

constexpr bool Walks(Gait gait) {
    return gait == Gait::FourLegs || gait == Gait::TwoLegs;
}

/// From nose to tail, or from wing tip to wing tip, for each size class of the species table. The pedestal magnifies
/// each class by a fixed factor, and these lengths make them all equally large on it.
namespace Length {
inline constexpr float kTiny = 3.6f;
inline constexpr float kSmall = 5.5f;
inline constexpr float kMedium = 7.2f;
inline constexpr float kLarge = 10;
inline constexpr float kHuge = 19;
} // namespace Length

/// How one row of "Data/DinoMetadata" looks.
struct Species {
    std::string id;
    Gait gait;
    float length;
    Model (*sculpt)();

    /// The "path" of its row: the key of its template and the name of its icons.
    std::string Key() const { return "Dinos/" + id; }
    /// The model at its real size, standing on the ground and centred on the origin.
    Model Build() const;
};

const std::vector<Species>& AllSpecies();
/// The flyer that circles the park and belongs to nobody.
Species WildPterosaur();

// One family to a file, in species/.
std::vector<Species> HornedSpecies();
std::vector<Species> ArmouredSpecies();
std::vector<Species> CrestedSpecies();
std::vector<Species> SmallHunterSpecies();
std::vector<Species> FeatheredSpecies();
std::vector<Species> SwimmingSpecies();
std::vector<Species> LongNeckedSpecies();
std::vector<Species> FlyingSpecies();
std::vector<Species> GreatHunterSpecies();

} // namespace Content::Dinos
