#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TWGame {

/// A species that a kind of fossil can yield, and its share of the draw.
struct FossilCreaturesProbabilityModel {
    std::string MetaID;
    float Probability = 0;

    void Members(auto& member) {
        member("dino_id", MetaID);
        member("prob", Probability);
    }
};

/// A kind of fossil: a row of "Data/FossilItems".
struct FossilMetaModel {
    static constexpr char kTablePath[] = "Data/FossilItems";

    std::string ID;
    int Duration = 0; ///< seconds of cloning
    std::string Icon;
    std::string Model;                                              ///< a template key
    std::vector<FossilCreaturesProbabilityModel> ProbabilityModels; ///< in the order of the draw

    std::int64_t DurationMs() const { return Duration * std::int64_t{1000}; }
    /// The key of its Sprite asset.
    std::string IconKey() const { return "Icon_" + Icon; }

    void Members(auto& member) {
        member("id", ID);
        member("duration", Duration);
        member("icon", Icon);
        member("model", Model);
        member("opts", ProbabilityModels);
    }
};

} // namespace TWGame
