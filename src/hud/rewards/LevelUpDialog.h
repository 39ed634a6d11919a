#pragma once

#include "app/ui/BaseDialog.h"
#include "economy/collection/CollectionType.h"
#include "economy/ledger/LevelInfoModel.h"
#include "engine/tween/Sequence.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace Engine {
class CanvasGroup;
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class DinoPedestalPresenter;
class RewardPresenter;

/// Celebrates a new level and hands out its reward: once for closing the dialog, or for an ad three times over, or a
/// rarer dinosaur in place of the one shown.
class LevelUpDialog : public BaseDialog {
public:
    /// The layout of one kind of reward. The presenter's object holds all of it.
    struct Reward {
        Ref<RewardPresenter> presenter;
        Ref<Text> label; ///< the amount, or the dinosaur's name
        Ref<Button> adButton;
        Ref<Text> adButtonText; ///< the tripled amount
        Ref<Object> adIcon;
        Ref<Object> freeTag; ///< in place of the mark, where the better grant takes no ad
    };

    /// Shows the level, as soon as those reached before it have had their turn.
    void Celebrate(const LevelInfoModel& levelInfoModel);

    LevelUpDialog& SetInfo(const LevelInfoModel& levelInfoModel);
    void Show() override;
    void Dismiss() override;

    Ref<ImageView> bgImage;   ///< over the whole screen
    Ref<CanvasGroup> heading; ///< holds the title
    Ref<CanvasGroup> level;   ///< holds the number
    Ref<Text> levelLabel;
    Ref<ParticleEffect> particle;

    Reward coinReward;
    Reward diamondReward;
    Reward dinoReward;
    Ref<DinoPedestalPresenter> dinoPedestal;
    Ref<Object> newDinoTip; ///< says that the player has one of that species already
    Ref<ImageView> rareDinoIcon;

private:
    void OnEnable() override;

    void ShowNextInTurn();
    void OfferGoods(Reward& reward, CollectionType type, std::int64_t count, std::string refer);
    void OfferDino(const LevelInfoModel& levelInfoModel);
    /// `afterClosing` follows the better grant once the dialog has closed.
    void Offer(Reward& reward, std::string refer, std::function<void()> grant, std::function<void()> betterGrant,
               std::function<void()> afterClosing = {});
    void PlayIntro();

    std::deque<LevelInfoModel> waiting_;
    int shownLevel_ = 0;
    Reward* offered_ = nullptr; ///< null for a level without a reward
    bool isBetterGrantFree_ = false;
    Sequence intro_;
};

} // namespace TWGame
