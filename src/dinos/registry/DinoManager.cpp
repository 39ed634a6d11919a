/*
 * Joins the saved dinosaurs to the species table and hands out filtered lists of the shared
 * records, so a change made through a list reaches the registry. The table has to be loaded before
 * the save, since each saved dinosaur takes its species data from it. In play, a mood is stored
 * together with the time it was set; the timer works out from that time how far it has sunk, and
 * DinoRefreshEmotion stores the result and tells the listeners.
 */
#include "dinos/registry/DinoManager.h"

#include "app/NotificationCenter.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/Tracker.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <set>
#include <utility>

namespace TWGame {
namespace {

constexpr int kTicksPerMoodRefresh = 30;
constexpr float kMsPerMoodPoint = 60'000;
constexpr int kMoodFloor = 50;

// When the player is offered to cheer them all up.
constexpr std::size_t kLeastOwnedForOffer = 4;
// Three unhappy ones are therefore the least that bring the offer.
constexpr std::size_t kMostUnhappyWithoutOffer = 2;

} // namespace

void DinoManager::Awake() {
    MetaModels = LoadTable<DinoMetadataModel>("Data/DinoMetadata");
    DinoTypeCount.Set(static_cast<int>(MetaModels.size()));
    LoadOwnedDinos();
    RefreshAnyTypeDinoCount();

    // The time that the game was closed never lowers a mood.
    for (const DinoModelPtr& dino : FetchAllUnlockedHasNestModels())
        DinoRefreshEmotion(*dino, dino->emotion);
}

// Sorts the saved entries into those with a known species, which join the player's list, and
// strays, which are only carried along to the next save.
void DinoManager::LoadOwnedDinos() {
    const bool wasRead = Saved::ReadJson(Keys::DinoSavedKey, [this](const Json& json) {
        DinoModels saved;
        FromJson(json, saved);
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]->emotion < 0) {
                Saved::KeepAside(Keys::DinoSavedKey, fmt::format("{} is in a mood below nothing", saved[i]->id));
                // Only a mood below zero is replaced here; the save as it was read is put aside
                // first.
                saved[i]->emotion = kMoodFloor;
            }
            if (const DinoMetadataModel* species = MetaModels.Find(saved[i]->metaID)) {
                // The save does not fill this field, so it has to come from the table at each
                // load.
                saved[i]->metadata = *species;
                UnlockedDinoModels.push_back(saved[i]);
            } else {
                // Kept as the JSON that was read rather than as the parsed record, so fields that
                // the record does not know survive too. This relies on both lists having the same
                // order.
                strays_.push_back(json[i].dump());
            }
        }
    });
    if (wasRead && !strays_.empty())
        Log::Error("{} saved dinosaurs are of no known species", strays_.size());
}

// The strays go after the owned dinosaurs, whose order is thus kept; the next load separates the
// two again.
bool DinoManager::Save() const {
    Json saved = ToJson(UnlockedDinoModels);
    for (const std::string& stray : strays_)
        saved.push_back(Json::parse(stray));
    Saved::Write(Keys::DinoSavedKey, saved);
    return true;
}

void DinoManager::ReportProgress() const {
    const std::size_t settled = FetchAllUnlockedHasNestModels().size();
    Tracker::Send("game", "progress", "opened_count", {.extra = {{"owned_dino_count", UnlockedDinoModels.size()}}});
    Tracker::Send("game", "progress", "opened_count", {.extra = {{"settled_dino_count", settled}}});
}

// The new record has its own id and is not in the registry until it goes through UnlockDino. An
// unknown species throws here.
DinoModelPtr DinoManager::GenDinoModel(std::string_view metaID) const {
    auto model = std::make_shared<DinoModel>(std::string(metaID));
    model->metadata = MetaModel(metaID);
    return model;
}

// The guard is the record's own flag, not its species, so the player can own several dinosaurs of
// one species. The list and the count are brought up to date before the notification, so that
// whoever hears it finds the new dinosaur there.
bool DinoManager::UnlockDino(const DinoModelPtr& model) {
    if (model->unlocked)
        return false;
    model->unlocked = true;
    UnlockedDinoModels.push_back(model);
    RefreshAnyTypeDinoCount();
    Bus().PostNotification(Notification::DinoUnlocked);
    return true;
}

// An empty id never counts as new.
bool DinoManager::IsNewSpecies(std::string_view metaID) const {
    const auto isOfSpecies = [metaID](const DinoModelPtr& dino) { return dino->metaID == metaID; };
    return !metaID.empty() && std::ranges::none_of(UnlockedDinoModels, isOfSpecies);
}

// Counts distinct species: three dinosaurs of two species give 2. The set only holds views of the
// records' ids, which is enough as it does not outlive this call.
void DinoManager::RefreshAnyTypeDinoCount() {
    std::set<std::string_view> species;
    for (const DinoModelPtr& dino : UnlockedDinoModels)
        species.insert(dino->metaID);
    UnlockedDinoTypeCount.Set(static_cast<int>(species.size()));
}

DinoModels DinoManager::FetchAllDinoModels() const {
    DinoModels all;
    for (const auto& [id, species] : MetaModels)
        all.push_back(GenDinoModel(id));
    // Species with the same ChartOrder stay in the order of the table.
    StableSortBy(all, [](const DinoModelPtr& dino) { return dino->metadata.ChartOrder; });
    return all;
}

// Builds the whole collection, then drops each species of which the player owns at least one
// dinosaur.
DinoModels DinoManager::FetchAllLockedDinoModels() const {
    DinoModels locked = FetchAllDinoModels();
    std::erase_if(locked, [this](const DinoModelPtr& dino) { return !IsNewSpecies(dino->metaID); });
    return locked;
}

DinoModels DinoManager::FetchAllUnlockedHasNestModels() const {
    return UnlockedWhere(&DinoModel::HaveNest);
}

DinoModels DinoManager::FetchAllUnlockedNotHaveNestModels() const {
    return UnlockedWhere(std::not_fn(&DinoModel::HaveNest));
}

DinoModels DinoManager::UnlockedWhere(const std::function<bool(const DinoModel&)>& test) const {
    DinoModels found;
    for (const DinoModelPtr& dino : UnlockedDinoModels) {
        if (test(*dino))
            found.push_back(dino);
    }
    return found;
}

// Refreshes at counters 0, 30, 60 and so on.
void DinoManager::TimerFired(int counter) {
    if (counter % kTicksPerMoodRefresh == 0)
        RefreshSettledDinoEmotion();
}

void DinoManager::RefreshSettledDinoEmotion() {
    for (const DinoModelPtr& dino : FetchAllUnlockedHasNestModels())
        RefreshDinoModelEmotion(*dino);
}

// The fraction is dropped each time, so a refresh every half minute costs two points a minute.
void DinoManager::RefreshDinoModelEmotion(DinoModel& model) {
    // A clock that was set back must not raise the mood.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, SaturatingSubtract(BaseUtilities::GetTimestampInMS(), model.emotionLatelyUpdateTs));
    // A mood of 100 refreshed after 30 seconds comes to 100 - 0.5 = 99.5 and is stored as 99; the
    // next refresh starts from 99. The result is held to at least 50, however long the gap was.
    const float sunk = static_cast<float>(model.emotion) + static_cast<float>(elapsed) / -kMsPerMoodPoint;
    DinoRefreshEmotion(model, std::max(kMoodFloor, Saturate<int>(sunk)));
}

// The time is stamped even if the mood stays the same, because the next refresh counts from it.
// The exchange stores the new mood before the listeners are called, so they read the new value.
void DinoManager::DinoRefreshEmotion(DinoModel& model, int emotion) {
    model.emotionLatelyUpdateTs = BaseUtilities::GetTimestampInMS();
    if (std::exchange(model.emotion, emotion) != emotion)
        emotionChanged(model);
}

// Moods above 100 are left as they are, but their time is stamped afresh too.
void DinoManager::SupplementAllDinoEmotion() {
    for (const DinoModelPtr& dino : FetchAllUnlockedHasNestModels())
        DinoRefreshEmotion(*dino, std::max(dino->emotion, DinoModel::kContentEmotion));
}

// The two counts differ in scope: all owned dinosaurs count towards the four, but only settled
// ones towards the unhappy. With four owned, three settled ones at mood 70 or lower give true, and
// two give false.
bool DinoManager::IsTooManySettledDinoEmotionDown() const {
    const DinoModels unhappy = UnlockedWhere([](const DinoModel& dino) {
        return dino.HaveNest() && dino.EmotionType() == DinoModel::DinoEmotionType::Down;
    });
    return UnlockedDinoModels.size() >= kLeastOwnedForOffer && unhappy.size() > kMostUnhappyWithoutOffer;
}

} // namespace TWGame
