/*
 * Decides when the rating request is due, and keeps its state in two saved numbers: how often the
 * dialog has been woken, and whether the player has agreed.
 */
#include "hud/rating/ScoringDilaog.h"

#include "app/GameCenter.h"
#include "app/net/ABManager.h"
#include "app/net/AndroidNativeUtility.h"
#include "app/storage/Saved.h"
#include "app/telemetry/ExceptionHelper.h"
#include "economy/ledger/LevelManager.h"

namespace TWGame {

bool ScoringDilaog::NeedDisplay() {
    if (IsUserScored())
        return false;
    const std::vector<int> levels = ABManager::ScoreConfigList();
    const int count = HasDisplayedCount();
    // The count of past showings is also the index of the next level. With levels 5 and 12 and one
    // showing behind it, level 12 is needed; after two, the list is used up.
    return count < std::ssize(levels) && Park().levelManager->Level() >= levels[count];
}

bool ScoringDilaog::IsUserScored() {
    return Saved::Int(Keys::IS_USER_SCORED_KEY) == 1;
}

int ScoringDilaog::HasDisplayedCount() {
    return Saved::Int(Keys::Has_DISPLAYED_COUNT_KEY, 0, {.least = 0});
}

void ScoringDilaog::Awake() {
    RequestDialog::Awake();
    Saved::SetInt(Keys::Has_DISPLAYED_COUNT_KEY, SaturatingAdd(HasDisplayedCount(), 1));
}

void ScoringDilaog::OnConfirm() {
    ExceptionHelper::Guarded(ZOLT::KB::ToolBox::StoreReview::Android::AndroidNativeUtility::RequestStoreReview);
    Saved::SetInt(Keys::IS_USER_SCORED_KEY, 1);
}

} // namespace TWGame
