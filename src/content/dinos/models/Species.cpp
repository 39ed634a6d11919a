/*
 * Brings each sculpted species to its stated length, and gathers the families into one list that
 * is made on first use and then kept, so references to its entries stay valid.
 */
#include "content/dinos/models/Species.h"

#include <algorithm>
#include <iterator>

namespace Content::Dinos {

Model Species::Build() const {
    Model model = sculpt();
    const auto [low, high] = model.Extent();
    const Vec3 size = high - low;
    // Centred along z only; a body from -1 to 3 moves back by 1.
    model.Shift({0, 0, -(low.z + high.z) / 2});
    // The longest side, whichever it is, becomes the length: a side of 4 with a length of 6 scales
    // everything by 1.5.
    model.Resize(length / std::max({size.x, size.y, size.z}));
    return model;
}

const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> all = [] {
        std::vector<Species> species;
        for (const auto family : {HornedSpecies, ArmouredSpecies, CrestedSpecies, SmallHunterSpecies, FeatheredSpecies,
                                  SwimmingSpecies, LongNeckedSpecies, FlyingSpecies, GreatHunterSpecies}) {
            std::ranges::move(family(), std::back_inserter(species));
        }
        return species;
    }();
    return all;
}

} // namespace Content::Dinos
