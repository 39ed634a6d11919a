#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// A species: one row of "Data/DinoMetadata".
struct DinoMetadataModel {
    enum class BodyType { tiny, small, medium, large, huge };
    enum class Category { herbivore = 1, carnivore, fly, aquatic };

    std::string metaID;
    std::string descriptionKey; ///< the text id of its name
    std::string path;           ///< the key of its model, and of its picture in the icon sheets
    std::string icon;
    int type = 0; ///< a nest houses one type
    BodyType bodyType = BodyType::tiny;
    bool rarity = false;
    std::string nestID;          ///< the nest dedicated to it, if any
    std::int64_t visitPrice = 0; ///< coins for one visit, at mood 100
    bool emotionEnable = false;
    std::int64_t strokeExp = 0;
    std::int64_t feedExp = 0;
    Category category = Category::herbivore;
    std::int64_t RewardDiamond = 0;
    int ChartOrder = 0; ///< its place in the collection

    /// Only these are cheered by feeding and stroking.
    bool IsTerrestrial() const { return category == Category::herbivore || category == Category::carnivore; }

    void Members(auto& member) {
        member("id", metaID);
        member("name", descriptionKey);
        member("path", path);
        member("icon", icon);
        member("type", type);
        member("body_type", bodyType);
        member("rarity", rarity);
        member("nest_id", nestID);
        member("visit_price", visitPrice);
        member("emotion", emotionEnable);
        member("stroke_exp", strokeExp);
        member("feed_exp", feedExp);
        member("category", category);
        member("reward_diamond", RewardDiamond);
        member("chart_order", ChartOrder);
    }
};

} // namespace TWGame
