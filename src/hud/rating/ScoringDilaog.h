#pragma once

#include "hud/RequestDialog.h"

namespace TWGame {

/// Asks the player to rate the game: once for each level of a remote list, and never again after a yes.
class ScoringDilaog : public RequestDialog {
public:
    struct Keys {
        static constexpr char IS_USER_SCORED_KEY[] = "TW.StorageKeys.ScoringDilaog.IS_USER_SCORED_KEY";
        static constexpr char Has_DISPLAYED_COUNT_KEY[] = "TW.StorageKeys.ScoringDilaog.Has_DISPLAYED_COUNT_KEY";
    };

    ScoringDilaog() : RequestDialog("scoring", "click_score") {}

    static bool NeedDisplay();
    static bool IsUserScored();
    static int HasDisplayedCount();

private:
    void Awake() override;
    void OnConfirm() override;
};

} // namespace TWGame
