#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "dinos/registry/DinoModel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

/// The registry of dinosaurs: the table of species, and the dinosaurs that the player owns, with their moods. The mood
/// of a settled dinosaur sinks while the game runs, and with it what its nest earns.
class DinoManager : public Tracked {
public:
    struct Keys {
        static constexpr char DinoSavedKey[] = "TW.StorageKeys.DinoManager.DinoSavedKey";
    };

    Table<DinoMetadataModel> MetaModels;
    DinoModels UnlockedDinoModels;         ///< in the order they were unlocked
    Observable<int> UnlockedDinoTypeCount; ///< species owned
    Observable<int> DinoTypeCount;         ///< species there are
    /// A dinosaur's mood has moved, and with it what its nest earns for a visit: whatever shows that follows it here.
    Event<const DinoModel&> emotionChanged;

    void Awake();
    bool Save() const;
    void ReportProgress() const;

    /// Throws for an id that is not in the table.
    const DinoMetadataModel& MetaModel(std::string_view id) const { return MetaModels.at(id); }
    /// A new dinosaur that nobody owns yet.
    DinoModelPtr GenDinoModel(std::string_view metaID) const;
    /// Gives it to the player, unless that has been done.
    bool UnlockDino(const DinoModelPtr& model);
    bool IsNewSpecies(std::string_view metaID) const;

    /// A new record of each species, in the collection's order.
    DinoModels FetchAllDinoModels() const;
    /// The same, of the species that the player lacks.
    DinoModels FetchAllLockedDinoModels() const;
    DinoModels FetchAllUnlockedHasNestModels() const;
    DinoModels FetchAllUnlockedNotHaveNestModels() const;
    DinoModels UnlockedWhere(const std::function<bool(const DinoModel&)>& test) const;

    /// Once a second, with a rising counter.
    void TimerFired(int counter);
    /// Sets the mood, which sinks from now on.
    void DinoRefreshEmotion(DinoModel& model, int emotion);
    /// Makes every settled dinosaur at least content.
    void SupplementAllDinoEmotion();
    bool IsTooManySettledDinoEmotionDown() const;

private:
    void LoadOwnedDinos();
    void RefreshAnyTypeDinoCount();
    void RefreshSettledDinoEmotion();
    void RefreshDinoModelEmotion(DinoModel& model);

    /// Saved dinosaurs of species that the table lacks, as JSON. They stay in the save, in case their species returns.
    std::vector<std::string> strays_;
};

} // namespace TWGame
