#pragma once

#include "app/Prelude.h"
#include "app/Singleton.h"
#include "app/ui/BaseDialog.h"

#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

namespace TWGame {

class ApronDialog;
class CosplayDialog;
class DebugADDialog;
class DinoInfoDialog;
class DinoInteractionDialog;
class DinoMapDialog;
class DinoNestedDialog;
class DinoNestedStarDialog;
class DoubleCoinDialog;
class DoubleNPCDialog;
class EventItemDialog;
class GainExtraCoinDialog;
class GateDialog;
class HaveNoMoneyDialog;
class LevelUpDialog;
class ManagementCenterDialog;
class NewDinoDialog;
class NewNPCDialog;
class OneTimeGainGoodsDialog;
class OnetimeRaiseDinosUpDialog;
class PushDialog;
class ResearchCenterDialog;
class ScoringDilaog;
class SettingDialog;
class SteamerDialog;
class TipDialog;
class WeakTipDialog;
class WharfDialog;

/// The one cache of dialogs. Each accessor gives the live dialog, first building it from its template if need be.
class DialogManager : public ZOLT::Utility::Singleton<DialogManager> {
public:
    SettingDialog& GetSettingDialog();
    LevelUpDialog& GetLevelUpDialog();
    DinoMapDialog& GetDinoMapDialog();
    DinoNestedDialog& GetDinoNestedDialog();
    DinoInteractionDialog& GetDinoInteractionDialog();
    DinoInfoDialog& GetDinoInfoDialog();
    GateDialog& GetGateDialog();
    WharfDialog& GetWharfDialog();
    ResearchCenterDialog& GetResearchCenterDialog();
    ApronDialog& GetApronDialog();
    NewDinoDialog& GetNewDinoDialog();
    ManagementCenterDialog& GetManagementCenterDialog();
    TipDialog& GetTipDialog();
    OneTimeGainGoodsDialog& GetOneTimeGainGoodsDialog();
    OnetimeRaiseDinosUpDialog& GetOnetimeRaiseDionsUp();
    DoubleCoinDialog& GetDoubleCoinDialog();
    DoubleNPCDialog& GetDoubleNPCDialog();
    GainExtraCoinDialog& GetGainExtraCoinDialog();
    HaveNoMoneyDialog& GetHaveNoMoneyDialog();
    CosplayDialog& GetCosplayDialog();
    WeakTipDialog& GetWeakTipDialog();
    EventItemDialog& GetEventItemDialog();
    SteamerDialog& GetSteamerDialog();
    DinoNestedStarDialog& GetDinoNestedStarDialog();
    NewNPCDialog& GetNewNPCDialog();
    ScoringDilaog& GetScoringDilaog();
    PushDialog& GetPushDialog();
    DebugADDialog& GetDebugADDialog();

    /// The dialog if it is built and alive, else null.
    template <typename Dialog>
    Dialog* Loaded() const {
        const auto found = dialogs_.find(typeid(Dialog));
        return found == dialogs_.end() ? nullptr : static_cast<Dialog*>(found->second.Get());
    }

    /// Those that are built and on the screen, closing ones too, and the popups that they hold.
    std::vector<BaseDialog*> Shown() const;

    /// The object that the dialogs stand under. Throws when no scene has one.
    Object& DialogParent();
    /// The HUD's canvas, even while it is hidden. Throws when it has never been seen.
    Object& MainUI();

private:
    template <typename Dialog>
    Dialog& Get(std::string_view key, bool aboveOthers = false);

    std::map<std::type_index, Ref<BaseDialog>> dialogs_;
    Ref<Object> dialogParent_;
    Ref<Object> mainUI_;
};

inline DialogManager& Dialogs() {
    return DialogManager::Instance();
}

} // namespace TWGame
