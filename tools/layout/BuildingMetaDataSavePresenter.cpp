/*
 * Builds a tree of objects from a JSON table of buildings, so that they can be posed in a scene,
 * and writes the tree back to the tables. Loading makes one child for each record, with containers
 * for its trigger, its model pieces and its function markers. Saving finds them again by the same
 * names, so a name changed on one side must change on the other. Record data that an object's pose
 * cannot hold travels in a note component on the marker.
 */
#include "layout/BuildingMetaDataSavePresenter.h"

#include "app/helpers/BaseExtension.h"
#include "app/storage/StaticTable.h"
#include "engine/assets/Assets.h"
#include "layout/Markers.h"
#include "layout/TableFile.h"

namespace TWGame {

using Content::FuncTriggerObjModel;
using Content::PiecePose;
using Layout::MarkerKind;
using Layout::TableFile;

namespace {

constexpr char kBuildingsTable[] = "BuildingItems";
constexpr char kPositionsTable[] = "ConstructionPositionItems";

// Sets the same two local values that PoseOf reads, so an object nobody moved is saved with the
// pose it was loaded with. Scale is in neither, so scaling an object is not saved.
Object& Pose(Object& object, const PiecePose& pose) {
    return object.SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
}

PiecePose PoseOf(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

/// Keeps what the record says of the collider, which the author cannot change here.
struct ColliderNote : Component {
    // Its pose is out of date once the marker is moved: ReadFunction takes the rest from here and
    // the pose from the object.
    FuncTriggerObjModel record;
};

// Returns null when the building has no such record, which lets the caller skip whatever would
// hang below it.
Object* AddFunction(Object& parent, std::string name, MarkerKind kind,
                    const std::optional<FuncTriggerObjModel>& record) {
    if (!record)
        return nullptr;
    Object& object = Pose(parent.AddChild(std::move(name)), record->pose);
    object.Add<ColliderNote>().record = *record;
    Layout::AddMarker(object, kind, record->colliderRadius);
    return &object;
}

// The path starts below the function container, and an object missing there reads as an absent
// record. One that is found must carry a ColliderNote, as those made by AddFunction do.
std::optional<FuncTriggerObjModel> ReadFunction(const Object& building, std::string_view path) {
    const Object* object = building.Find(fmt::format("{}/{}", BuildingMetaDataSavePresenter::kFunctionContainer, path));
    if (!object)
        return std::nullopt;
    FuncTriggerObjModel record = object->Require<ColliderNote>().record;
    record.pose = PoseOf(*object);
    return record;
}

BuildingMetaDataSavePresenter::Record ReadBuilding(const Object& building) {
    BuildingMetaDataSavePresenter::Record record{
        .buildingID = building.Name(),
        .position = building.LocalPosition(),
        .trigger = PoseOf(building.Child(BuildingMetaDataSavePresenter::kTriggerContainer)),
        .interactionTriggerObjModel = ReadFunction(building, "InteractionTrigger"),
        .infoTriggerObjModel = ReadFunction(building, "InfoTrigger"),
        .consBillboardObjModel = ReadFunction(building, "ConsBillboard"),
        .consBillboardAnimationObjModel = ReadFunction(building, "ConsBillboard/CollectionAnimation"),
        .consBillboardCanvasObjModel = ReadFunction(building, "ConsBillboard/Canvas")};
    if (const Object* container = building.Find(BuildingMetaDataSavePresenter::kModelContainer)) {
        // The name is what loading looks the template up by, so the suffix of a copy has to go:
        // "Tree(Clone)" is saved as "Tree".
        for (const Object* piece : container->Children())
            record.buildingChildren.push_back(
                {std::string(BaseExtension::TrimEndStr(piece->Name(), "(Clone)")), PoseOf(*piece)});
    }
    return record;
}

/// Of the members that a building lacks, only the interaction trigger is written.
Json GetDictionary(const BuildingMetaDataSavePresenter::Record& record) {
    const Json all = ToJson(record);
    Json dictionary;
    for (const auto& [name, value] : all.items()) {
        if (!value.is_null() || name == "interaction_model")
            dictionary[name] = value;
    }
    return dictionary;
}

} // namespace

void BuildingMetaDataSavePresenter::LoadModels() {
    Table<Record> records;
    FromJson(TableFile(projectFolder, kBuildingsTable).Read(), records);
    for (const auto& [id, record] : records)
        CreateSingleBuilding(record);
}

void BuildingMetaDataSavePresenter::CreateSingleBuilding(const Record& record) {
    Object& building = GetObject().AddChild(record.buildingID, record.position);
    Object& container = building.AddChild(kModelContainer);
    Layout::AddMarker(Pose(building.AddChild(kTriggerContainer), record.trigger).SetActive(needTriggerShow),
                      MarkerKind::PriceBoard);

    for (const auto& [objID, pose] : record.buildingChildren) {
        // A piece without a template is left out of the tree with a warning, and saving reads only
        // the tree. The others are renamed to their ID, which is what saving writes.
        if (const std::string key = Content::kBuildingModels + objID; Service<Assets>().Has<Template>(key))
            Pose(Instantiate(key, &container).SetName(objID), pose);
        else
            Log::Warning("{}找不到", objID);
    }

    if (!record.interactionTriggerObjModel && !record.infoTriggerObjModel)
        return;
    Object& functions = building.AddChild(kFunctionContainer);
    AddFunction(functions, "InteractionTrigger", MarkerKind::Interaction, record.interactionTriggerObjModel);
    AddFunction(functions, "InfoTrigger", MarkerKind::Info, record.infoTriggerObjModel);
    // These two hang below the billboard, so their poses are relative to it and they move along
    // with it. ReadFunction looks for them at the nested paths, such as "ConsBillboard/Canvas".
    if (Object* billboard =
            AddFunction(functions, "ConsBillboard", MarkerKind::Billboard, record.consBillboardObjModel)) {
        AddFunction(*billboard, "CollectionAnimation", MarkerKind::Billboard, record.consBillboardAnimationObjModel);
        AddFunction(*billboard, "Canvas", MarkerKind::Billboard, record.consBillboardCanvasObjModel);
    }
}

void BuildingMetaDataSavePresenter::SaveMetaData() const {
    std::vector<Record> records;
    for (const Object* building : GetObject().Children()) {
        // A building without model pieces is passed over, so neither table gets a row from it.
        if (Record record = ReadBuilding(*building); !record.buildingChildren.empty())
            records.push_back(std::move(record));
    }
    SaveBuildings(records);
    SaveBuildingPositions(records);
}

void BuildingMetaDataSavePresenter::SaveBuildings(const std::vector<Record>& records) const {
    // Starts from an empty table, so only the buildings in the records are in the file afterwards.
    // Of two with the same ID, the later one stays.
    Json table = Json::object();
    for (const Record& record : records)
        table[record.buildingID] = GetDictionary(record);
    Log::Info("{}已经保存", TableFile(projectFolder, kBuildingsTable).Write(table).string());
}

void BuildingMetaDataSavePresenter::SaveBuildingPositions(const std::vector<Record>& records) const {
    const TableFile file(projectFolder, kPositionsTable);
    // Starts from the table on disk, unlike SaveBuildings, so rows of buildings that are not in
    // the records stay as they were. A row that is written is replaced whole: a building at (1, 2,
    // 3) gets x 1, y 2 and z 3.
    Json table = file.Read();
    for (const Record& record : records) {
        const Vec3 at = record.position;
        table[record.buildingID] = {{"x", ToJson(at.x)}, {"y", ToJson(at.y)}, {"z", ToJson(at.z)}};
    }
    Log::Info("{}position 已经保存", file.Write(table).string());
}

} // namespace TWGame
