#pragma once

#include "dinos/research/FossilModel.h"

#include <string>
#include <utility>
#include <vector>

namespace TWGame {

struct FossilMetaModel;

/// The fossils that the player has dug up and not yet carried to the research centre, newest first.
class BackpackManager {
public:
    struct Keys {
        static constexpr char STORAGE_Fossil_KEY[] = "ResearchCreatureManager.STORAGE_Fossil_KEY";
    };

    void Awake();
    /// False when it could not be written, which it has logged.
    bool Save() const;

    /// A new fossil of that kind.
    void Append(std::string fossilMetaID);
    void Append(FossilModel fossilModel);
    const std::vector<FossilModel>& CurrentFossilModels() const { return storedFossils_; }
    void ClearFossils() { storedFossils_.clear(); }

    /// Each known kind in the backpack and how many there are of it, the newest find first.
    std::vector<std::pair<const FossilMetaModel*, int>> StorageFossilMetaModelTuple() const;

private:
    std::vector<FossilModel> storedFossils_;
};

} // namespace TWGame
