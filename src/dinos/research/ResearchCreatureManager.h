#pragma once

#include "app/Table.h"
#include "dinos/research/FossilMetaModel.h"
#include "dinos/research/ResearchModel.h"
#include "engine/core/Event.h"

#include <memory>
#include <span>
#include <vector>

namespace TWGame {

struct DinoModel;

/// Turns fossils into dinosaurs. Fossils wait in the research centre's warehouse until the player puts one on a
/// workbench; when its time has run out, or diamonds have cut it short, the bench yields a dinosaur whose species is
/// drawn from the options of the fossil's kind.
class ResearchCreatureManager {
public:
    struct Keys {
        static constexpr char STORAGE_WORKBENCH_KEY[] = "ResearchCreatureManager.STORAGE_WORKBENCH_KEY";
        static constexpr char STORAGE_RESEARCHING_KEY[] = "ResearchCreatureManager.STORAGE_RESEARCHING_KEY";
    };
    using WorkbenchModel = ResearchModel::WorkbenchModel;

    Table<FossilMetaModel> FossilsMetaDataDict;
    /// With the index of the bench that has taken a fossil.
    Engine::Event<std::size_t> onCloningStarted;

    void Awake();
    /// False when it could not be written, which it has logged.
    bool Save() const;
    /// Sets up the three benches of a new game, unless there are benches already.
    void TryInitializeWorkbench();

    /// The warehouse, newest first.
    const std::vector<FossilModel>& CurrentNotClonedFossilModels() const { return notClonedFossils_; }
    std::span<WorkbenchModel> CurrentWorkbenchModels() { return currentWorkbenchModels_; }
    /// Null for a kind that the table lacks.
    const FossilMetaModel* KindOf(const FossilModel& fossil) const { return FossilsMetaDataDict.Find(fossil.MetaID); }

    void PutFossilInWareHouse(std::span<const FossilModel> fossils);
    /// Moves a fossil of the warehouse to the first free bench, if there is one, and starts its cloning.
    bool PutFossilIntoWorkbench(FossilModel fossil);
    /// The dinosaur of a finished fossil, which the caller must unlock. A fossil that yields none stays on its bench.
    std::shared_ptr<DinoModel> OpenFossilFromWorkbench(WorkbenchModel& bench);
    bool TryUnlockNewWorkbench(WorkbenchModel& bench);

    /// The diamonds that finish the fossil now; -1 when it is not cloning.
    static int SpeedUpCost(const FossilModel& fossil);
    static bool IsSpeedUpEnable(const FossilModel& fossil);
    static bool TrySpeedUpFossil(FossilModel& fossil);

private:
    std::int64_t CloningMilliseconds(const FossilModel& fossil) const;

    std::vector<FossilModel> notClonedFossils_;
    std::vector<WorkbenchModel> currentWorkbenchModels_;
};

/// The park's own, which the revenue manager keeps.
ResearchCreatureManager& Research();

} // namespace TWGame
