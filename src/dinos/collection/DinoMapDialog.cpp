/*
 * Flattens the player's fossils and dinosaurs into one list of entries, each a section heading or
 * a row of three tiles, and serves it to a list view. Show fills the list before the base dialog
 * opens, and the list view then asks for heights and cells by index into it. Touch handling of the
 * character manager goes off in Show and on again in Dismiss, and both return early when there is
 * nothing to change, which keeps the two calls paired.
 */
#include "dinos/collection/DinoMapDialog.h"

#include "app/GameCenter.h"
#include "app/telemetry/Tracker.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/research/BackpackManager.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace TWGame {
namespace {

using Tiles = std::vector<CollectionTile>;

// Tiles keep the order in which species are first met, and hold the first animal of each: metaIDs
// 7, 4, 7 give a tile for 7 with count 2, then one for 4 with count 1.
Tiles BySpecies(const DinoModels& dinos) {
    Tiles tiles;
    for (const DinoModelPtr& dino : dinos) {
        const auto tile = std::ranges::find(tiles, dino->metaID, [](const auto& other) { return other.dino->metaID; });
        if (tile == tiles.end())
            tiles.push_back({.count = 1, .dino = dino});
        else
            ++tile->count;
    }
    return tiles;
}

// The tiles only point to the fossil kinds and do not own them.
Tiles CarriedFossils() {
    Tiles tiles;
    for (const auto& [kind, count] : Park().backpackManager->StorageFossilMetaModelTuple())
        tiles.push_back({.count = count, .fossil = kind});
    return tiles;
}

} // namespace

void DinoMapDialog::Awake() {
    BaseDialog::Awake();
    scroller->SetDataSource(*this);
}

void DinoMapDialog::Show() {
    if (IsShowing())
        return;
    Park().characterManager->TryChangeTouchActiveStatus(false);
    LoadData();
    BaseDialog::Show();
    Tracker::Send("dialog", "backpack", "show");
}

void DinoMapDialog::Dismiss() {
    if (!IsShowing())
        return;
    Park().characterManager->TryChangeTouchActiveStatus(true);
    BaseDialog::Dismiss();
}

void DinoMapDialog::LoadData() {
    using enum HeadCellModelWrapper::Type;
    const DinoManager& dinos = *Park().dinoManager;
    const DinoModels homeless = dinos.FetchAllUnlockedNotHaveNestModels();
    // Counts animals, not tiles: three of one species share a tile but add three to the number in
    // the heading.
    unlockedUnsettledDinosCount_ = static_cast<int>(homeless.size());
    Tiles newestFirst = BySpecies(homeless);
    std::ranges::reverse(newestFirst);

    data_.clear();
    AddSection(Fossils, CarriedFossils());
    AddSection(HomelessDinos, newestFirst);
    AddSection(NestedDions, BySpecies(dinos.FetchAllUnlockedHasNestModels()));
    AddSection(LockedDinos, BySpecies(dinos.FetchAllLockedDinoModels()));
    // Has to follow the last AddSection, since the list view's callbacks read `data_`.
    scroller->ReloadData();
}

void DinoMapDialog::AddSection(HeadCellModelWrapper::Type type, const Tiles& tiles) {
    if (!tiles.empty())
        data_.emplace_back(HeadCellModelWrapper{type});
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each third tile opens a row of empty slots: five tiles make a full row, then one with
        // two tiles and a gap. So the last entry is a row, not the heading, whenever a tile is
        // stored below.
        if (i % numberOfCellsPerRow == 0)
            data_.emplace_back(DinoMapCellModelWrapper{Tiles(numberOfCellsPerRow)});
        std::get<DinoMapCellModelWrapper>(data_.back()).tiles[i % numberOfCellsPerRow] = tiles[i];
    }
}

float DinoMapDialog::GetCellViewSize(ListView& /*list*/, int dataIndex) {
    const Entry& entry = data_.at(static_cast<std::size_t>(dataIndex));
    return std::holds_alternative<HeadCellModelWrapper>(entry) ? kHeadHeight : kRowHeight;
}

Object& DinoMapDialog::GetCellView(ListView& list, int dataIndex) {
    const Entry& entry = data_.at(static_cast<std::size_t>(dataIndex));
    if (const auto* head = std::get_if<HeadCellModelWrapper>(&entry)) {
        auto& cell = list.TakeCell<DinoMapHeadCellView>(kHeadTemplate);
        cell.SetData(*head, unlockedUnsettledDinosCount_);
        return cell.GetObject().SetName("Head");
    }
    auto& cell = list.TakeCell<DinoMapCellView>(kRowTemplate);
    cell.SetData(std::get<DinoMapCellModelWrapper>(entry));
    return cell.GetObject().SetName(fmt::format("Row_{}", dataIndex));
}

} // namespace TWGame
