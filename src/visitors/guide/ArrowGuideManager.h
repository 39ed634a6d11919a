#pragma once

#include "app/Prelude.h"
#include "visitors/guide/NormalGuideModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

/// Decides where the player is sent. A new player is led through eleven steps, one at a time. From the tenth until
/// level 7 the beginner protection keeps the arrow on the cheapest thing on offer. After that the normal guidance only
/// nudges a player who has bought nothing for a minute. Those two are in ArrowGuidance.cpp.
class ArrowGuideManager : public Tracked {
public:
    struct Keys {
        static constexpr char GUIDE_KEY[] = "TW.StorageKeys.BeginnerGuideManager.GUIDE_KEY";
        static constexpr char BEGINNER_REWARDED_KEY[] = "TW.StorageKeys.BeginnerGuideManager.BEGINNER_REWARDED_KEY";
    };

    // A step's id is also the key of its text.
    static constexpr std::string_view GUIDE_1 = "guide_1";   ///< open the gate's ground
    static constexpr std::string_view GUIDE_2 = "guide_2";   ///< build the gate
    static constexpr std::string_view GUIDE_3 = "guide_3";   ///< open the first nest's ground
    static constexpr std::string_view GUIDE_4 = "guide_4";   ///< dig out the egg and hatch it
    static constexpr std::string_view GUIDE_5 = "guide_5";   ///< make that ground a nest
    static constexpr std::string_view GUIDE_6 = "guide_6";   ///< settle the dinosaur
    static constexpr std::string_view GUIDE_7 = "guide_7";   ///< open the nest's second ground
    static constexpr std::string_view GUIDE_8 = "guide_8";   ///< add it to the nest
    static constexpr std::string_view GUIDE_9 = "guide_9";   ///< collect at the nest
    static constexpr std::string_view GUIDE_10 = "guide_10"; ///< collect at the gate
    static constexpr std::string_view GUIDE_11 = "guide_11"; ///< buy anything
    static constexpr std::array GUIDE_ORDER{GUIDE_1, GUIDE_2, GUIDE_3, GUIDE_4,  GUIDE_5, GUIDE_6,
                                            GUIDE_7, GUIDE_8, GUIDE_9, GUIDE_10, GUIDE_11};

    /// The level at which the beginner protection gives way to the normal guidance.
    static constexpr int kBeginnerLevel = 7;
    /// How long the normal guidance leaves the player alone after a purchase.
    static constexpr double kQuietSeconds = 60;

    void Awake();
    void Save() const;

    // The steps.

    bool IsShowed(std::string_view guideID) const;
    /// The first step that is not done.
    std::optional<std::string_view> CurrentNeedShow() const;
    bool IsBeginningOver() const { return !CurrentNeedShow(); }
    /// Whether it is that step's turn. Asking is what ends a step whose goal has been reached already.
    bool NeedShow(std::string_view guideID);
    /// Ends a step, in or out of turn, and gives the beginner's gift once it is earned.
    void TryDismissGuide(std::string_view guideID);
    void TryDismissGuide11() { TryDismissGuide(GUIDE_11); }

    // The arrow after the steps.

    /// `restore` shows the arrow even if its target is the same as before.
    void RefreshBeginnerProtection(bool restore, bool isRetry);
    /// One tick of the normal guidance.
    void DealNormalArrowGuide();
    void EnteredBank(GroundPartType partType);
    void SetNeedJudgeGuideBank(bool needJudge) { needJudgeGuideBank_ = needJudge; }

private:
    void SetShowedAndNotify(std::string_view guideID);
    void TryGiveBeginnerGift() const;
    void ReceivedUnlock();

    void RetryBeginnerProtection();
    void JudgeUnlockArrow();
    void JudgeBank();
    void PointAt(const NormalGuideModel& target);
    void FinishTarget();

    std::vector<std::string> showedGuideIDs_; ///< in the order they were done
    std::optional<Vec3> lastGuidePosition_;   ///< where the beginner protection points
    Timer protectionRetry_;
    std::optional<NormalGuideModel> normalGuideModel_;
    double latestUnlockTs_ = -kQuietSeconds; ///< on the frame clock
    bool needJudgeGuideBank_ = true;
};

} // namespace TWGame
