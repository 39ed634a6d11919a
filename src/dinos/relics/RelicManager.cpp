/*
 * Maps each relic's id to whether it is open, and keeps a second set of those opened for an egg
 * that has not hatched. Digging sets the flag; hatching or renewing takes the relic out of the
 * set, and saving writes those still in it as closed.
 */
#include "dinos/relics/RelicManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "dinos/research/BackpackManager.h"
#include "visitors/guide/ArrowGuideManager.h"

#include <utility>

namespace TWGame {

void RelicManager::Awake() {
    relicStatus_ = Saved::Read<Table<bool>>(Keys::RELIC_SAVED_KEY);
    fossilMetaModels_ = LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath);
}

void RelicManager::Save() const {
    // The change is made to a copy, so the relics stay open in the running game.
    Table<bool> status = relicStatus_;
    for (const std::string& relicID : unhatched_)
        status[relicID] = false;
    Saved::Write(Keys::RELIC_SAVED_KEY, status);
}

// A relic without an entry counts as closed.
bool RelicManager::IsRelicOpened(std::string_view relicID) const {
    const bool* isOpened = relicStatus_.Find(relicID);
    return isOpened && *isOpened;
}

void RelicManager::SetRelicOpenedFossil(const std::string& relicID, const std::string& fossilMetaID) {
    // Tests and sets the flag in one step, so a second call adds no second fossil.
    if (std::exchange(relicStatus_[relicID], true))
        return;
    Bus().PostNotification(Notification::FossilUnlocked);
    Park().backpackManager->Append(fossilMetaID);
    TryDismissGuiderTip(relicID);
}

void RelicManager::SetRelicOpenedDinoEgg(const std::string& relicID) {
    // A relic that was open already is not added, so one whose egg has hatched is still saved as
    // open.
    if (!std::exchange(relicStatus_[relicID], true))
        unhatched_.insert(relicID);
}

void RelicManager::SetEggHatched(const std::string& relicID) {
    // From here on the relic is saved as open.
    unhatched_.erase(relicID);
    TryDismissGuiderTip(relicID);
}

void RelicManager::RenewRelic(const std::string& relicID) {
    unhatched_.erase(relicID);
    relicStatus_[relicID] = false;
}

std::optional<std::string> RelicManager::FossilModelPath(std::string_view fossilID) const {
    const FossilMetaModel* kind = fossilMetaModels_.Find(fossilID);
    return kind ? std::optional(kind->Model) : std::nullopt;
}

void RelicManager::TryDismissGuiderTip(std::string_view relicID) {
    if (relicID != Relic_2_ID)
        return;
    Park().arrowGuideManager->TryDismissGuide(ArrowGuideManager::GUIDE_4);
}

} // namespace TWGame
