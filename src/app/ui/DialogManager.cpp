/*
 * Builds dialogs on first use and hands out the same instance until it is destroyed. Each public
 * accessor only names a type and the key of its template; the private Get looks in the cache, and
 * on a miss instantiates the template under the dialogs' parent and stores the result by type. The
 * cache holds references that turn null when a dialog is destroyed, which is how one closed with
 * DismissWithDestroy comes to be rebuilt. The dialog parent and the HUD canvas are likewise found
 * by tag once and then remembered.
 */
#include "app/ui/DialogManager.h"

#include "ads/DebugADDialog.h"
#include "app/Tags.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/TipDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "dinos/reveal/NewNPCDialog.h"
#include "economy/gates/GateDialog.h"
#include "economy/management/ManagementCenterDialog.h"
#include "engine/assets/Assets.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/GainExtraCoinDialog.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"
#include "hud/offers/SteamerDialog.h"
#include "hud/push/PushDialog.h"
#include "hud/rating/ScoringDilaog.h"
#include "hud/rewards/EventItemDialog.h"
#include "hud/rewards/LevelUpDialog.h"
#include "visitors/cosplay/CosplayDialog.h"
#include "visitors/landing/ApronDialog.h"
#include "visitors/wharves/WharfDialog.h"

namespace TWGame {
namespace {

// Searches only while the reference is empty or its object is gone. Since the reference is kept,
// an object that was found once is still reached after it is switched off, which FullScreen::Leave
// needs to bring the HUD back.
Object& Tagged(Ref<Object>& cached, std::string_view tag) {
    if (!cached)
        cached = Object::FindWithTag(tag);
    return *cached;
}

} // namespace

// The result follows the order of the map's type keys, not the order of drawing. The pointers are
// plain ones and do not keep a dialog alive, so use them at once rather than store them.
std::vector<BaseDialog*> DialogManager::Shown() const {
    std::vector<BaseDialog*> shown;
    for (const auto& [type, dialog] : dialogs_) {
        // With those that it holds, such as the popup of one fossil over the research centre.
        for (BaseDialog* each :
             dialog ? dialog->GetObject().GetAllInChildren<BaseDialog>() : std::vector<BaseDialog*>{}) {
            // The canvas is asked instead of IsShowing(), which turns false as soon as a closing
            // starts; the canvas stays active until the fade has ended.
            if (each->canvas && each->canvas->IsActive())
                shown.push_back(each);
        }
    }
    return shown;
}

Object& DialogManager::DialogParent() {
    return Tagged(dialogParent_, TWConstant::DIALOG_PARENT_TAG);
}

Object& DialogManager::MainUI() {
    return Tagged(mainUI_, TWConstant::MAIN_UI_CANVAS_TAG);
}

// The entry for a type is written here alone and always holds that very type, which is what makes
// the static_cast in Loaded valid. The full dialog headers are included above because this
// template needs complete types, while the class's header only declares them.
template <typename Dialog>
Dialog& DialogManager::Get(std::string_view key, bool aboveOthers) {
    if (Dialog* dialog = Loaded<Dialog>())
        return *dialog;
    // A dialog placed above the others is no child of DialogParent, so FullScreen, which switches
    // that object's children on and off, leaves it alone.
    Object& parent = aboveOthers ? DialogParent().Ancestor(1) : DialogParent();
    Dialog& dialog = Instantiate(key, &parent).Require<Dialog>();
    // Stored only once the template has been built and its component found, so a throw from either
    // leaves no entry behind. A dead entry of the same type is overwritten.
    dialogs_[typeid(Dialog)] = dialog;
    return dialog;
}

SettingDialog& DialogManager::GetSettingDialog() {
    return Get<SettingDialog>("SettingDialog");
}

LevelUpDialog& DialogManager::GetLevelUpDialog() {
    return Get<LevelUpDialog>("LevelUpDialog");
}

DinoMapDialog& DialogManager::GetDinoMapDialog() {
    return Get<DinoMapDialog>("DinoMapDialog");
}

DinoNestedDialog& DialogManager::GetDinoNestedDialog() {
    return Get<DinoNestedDialog>("DinoNestedDialog");
}

DinoInteractionDialog& DialogManager::GetDinoInteractionDialog() {
    return Get<DinoInteractionDialog>("DinoInteractionDialog");
}

DinoInfoDialog& DialogManager::GetDinoInfoDialog() {
    return Get<DinoInfoDialog>("DinoInfoDialog");
}

GateDialog& DialogManager::GetGateDialog() {
    return Get<GateDialog>("GateDialog");
}

WharfDialog& DialogManager::GetWharfDialog() {
    return Get<WharfDialog>("WharfDialog");
}

ResearchCenterDialog& DialogManager::GetResearchCenterDialog() {
    return Get<ResearchCenterDialog>("ResearchCenterDialog");
}

ApronDialog& DialogManager::GetApronDialog() {
    return Get<ApronDialog>("ApronDialog");
}

NewDinoDialog& DialogManager::GetNewDinoDialog() {
    return Get<NewDinoDialog>("NewDinoDialog");
}

ManagementCenterDialog& DialogManager::GetManagementCenterDialog() {
    return Get<ManagementCenterDialog>("ManagementCenterDialog");
}

TipDialog& DialogManager::GetTipDialog() {
    return Get<TipDialog>("TipDialog");
}

OneTimeGainGoodsDialog& DialogManager::GetOneTimeGainGoodsDialog() {
    return Get<OneTimeGainGoodsDialog>("OneTimeGainGoodsDialog");
}

OnetimeRaiseDinosUpDialog& DialogManager::GetOnetimeRaiseDionsUp() {
    return Get<OnetimeRaiseDinosUpDialog>("OnetimeRaiseDinosUpDialog");
}

DoubleCoinDialog& DialogManager::GetDoubleCoinDialog() {
    return Get<DoubleCoinDialog>("DoubleCoinDialog");
}

DoubleNPCDialog& DialogManager::GetDoubleNPCDialog() {
    return Get<DoubleNPCDialog>("DoubleNPCDialog");
}

GainExtraCoinDialog& DialogManager::GetGainExtraCoinDialog() {
    return Get<GainExtraCoinDialog>("GainExtraCoinDialog");
}

HaveNoMoneyDialog& DialogManager::GetHaveNoMoneyDialog() {
    return Get<HaveNoMoneyDialog>("HaveNoMoneyDialog");
}

CosplayDialog& DialogManager::GetCosplayDialog() {
    return Get<CosplayDialog>("CosplayDialog");
}

// The one dialog placed above the others, so a tip can still appear while a full-screen dialog has
// switched off the rest.
WeakTipDialog& DialogManager::GetWeakTipDialog() {
    return Get<WeakTipDialog>("WeakTipDialog", true);
}

EventItemDialog& DialogManager::GetEventItemDialog() {
    return Get<EventItemDialog>("EventItemDialog");
}

SteamerDialog& DialogManager::GetSteamerDialog() {
    return Get<SteamerDialog>("SteamerDialog");
}

DinoNestedStarDialog& DialogManager::GetDinoNestedStarDialog() {
    return Get<DinoNestedStarDialog>("DinoNestedStarDialog");
}

NewNPCDialog& DialogManager::GetNewNPCDialog() {
    return Get<NewNPCDialog>("NewNPCDialog");
}

ScoringDilaog& DialogManager::GetScoringDilaog() {
    return Get<ScoringDilaog>("ScoringDilaog");
}

PushDialog& DialogManager::GetPushDialog() {
    return Get<PushDialog>("PushDilaog");
}

DebugADDialog& DialogManager::GetDebugADDialog() {
    return Get<DebugADDialog>("Debug/DebugADDialog");
}

} // namespace TWGame
