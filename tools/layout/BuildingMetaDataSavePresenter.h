#pragma once

#include "app/Prelude.h"
#include "content/world/BuildingRecords.h"

#include <filesystem>
#include <vector>

namespace TWGame {

/// Lays the buildings of "Data/BuildingItems" out under its object for the author to move, and writes them back.
class BuildingMetaDataSavePresenter : public Component {
public:
    using Record = Content::MetaDataBuildingModel;

    static constexpr char kModelContainer[] = "BuildingContainer";
    static constexpr char kTriggerContainer[] = "ConstructionTriggerContainer";
    static constexpr char kFunctionContainer[] = "ConsFuncTriggerContainer";

    /// Rewrites the table of buildings and the table of their positions, leaving a dated copy of each in
    /// Assets/TempObjs. Throws, before anything is written, for a building without its price board.
    void SaveMetaData() const;

    bool needTriggerShow = true;
    std::filesystem::path projectFolder = std::filesystem::current_path();

private:
    void Start() override { LoadModels(); }

    void LoadModels();
    void CreateSingleBuilding(const Record& record);
    void SaveBuildings(const std::vector<Record>& records) const;
    void SaveBuildingPositions(const std::vector<Record>& records) const;
};

} // namespace TWGame
