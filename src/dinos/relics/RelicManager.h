#pragma once

#include "app/Table.h"
#include "dinos/research/FossilMetaModel.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace TWGame {

/// Keeps which of the park's dig sites have been opened. A relic whose egg has not hatched yet counts as open in the
/// running game but is saved as closed, so that however the game ends, the player gets the dinosaur or the relic back.
class RelicManager {
public:
    struct Keys {
        static constexpr char RELIC_SAVED_KEY[] = "TW.StorageKeys.RelicManager.RELIC_SAVED_KEY";
    };
    /// The relic that the beginner guide leads to.
    static constexpr char Relic_2_ID[] = "relic_2_0";

    void Awake();
    void Save() const;

    bool IsRelicOpened(std::string_view relicID) const;
    /// Puts the fossil into the backpack, unless the relic is open already.
    void SetRelicOpenedFossil(const std::string& relicID, const std::string& fossilMetaID);
    /// The egg has been dug out. It then either hatches or is put back with RenewRelic.
    void SetRelicOpenedDinoEgg(const std::string& relicID);
    void SetEggHatched(const std::string& relicID);
    void RenewRelic(const std::string& relicID);

    /// The template key of a kind of fossil; nothing for a kind that the table lacks.
    std::optional<std::string> FossilModelPath(std::string_view fossilID) const;

private:
    static void TryDismissGuiderTip(std::string_view relicID);

    Table<bool> relicStatus_;
    std::set<std::string> unhatched_;
    Table<FossilMetaModel> fossilMetaModels_;
};

} // namespace TWGame
