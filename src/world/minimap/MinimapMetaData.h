#pragma once

#include <string>

namespace TWGame {

/// A ground's row of "Data/MinimapItems": what stands on it.
struct MinimapMetaData {
    enum class DisplayItemType { Construction, Nest };

    DisplayItemType DisplayType = DisplayItemType::Construction;
    std::string HighestLevelObjID; ///< a nest, or the last building of a chain of upgrades
    bool CanShinning = false;      ///< for a nest, also whether this ground shows the dinosaur
    std::string IconName;

    void Members(auto& member) {
        member("item_type", DisplayType);
        member("obj_id", HighestLevelObjID);
        member("can_shinning", CanShinning);
        member("icon_name", IconName);
    }
};

} // namespace TWGame
