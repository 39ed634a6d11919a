/*
 * Fills the landing field's dialog from the manager's current guest and daily limit. Initilaze
 * sets the title and the first contents, and Refresh repeats the contents while the dialog is
 * showing. Below the limit the label gives the arrival time and the button offers to speed it up
 * with an advert; at the limit the button is off and the label and background change.
 */
#include "visitors/landing/ApronDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/SpriteManager.h"
#include "app/i18n/I18N.h"
#include "app/net/BaseUtilities.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/npc/NPCManager.h"
#include "world/constructions/ConstructionManager.h"

#include <fmt/chrono.h>

namespace TWGame {
namespace {

std::string TimeOfDay(std::int64_t timestamp) {
    using namespace std::chrono;
    const auto local = BaseUtilities::GetCurrentZoneDateTime(timestamp);
    // Taking away the start of the day leaves the time since local midnight, and the floor to
    // seconds drops the fraction: 14:05:09.750 gives 14:05:09.
    return fmt::format("{:%H:%M:%S}", floor<seconds>(local - floor<days>(local)));
}

} // namespace

void ApronDialog::Awake() {
    LingeringDialog::Awake();
    inviteButton->onClick.Add([this] {
        // The dialog stays open when the speed-up returns false.
        if (LandingField().SpeedUpByWatchingAd())
            Dismiss();
    });
}

ApronDialog& ApronDialog::Initilaze(const std::string& name) {
    SetTitle(I18N::Text(Park().constructionManager->ItemModel(name)->MetaData.DisplayKey));
    RefreshInfo();
    return *this;
}

void ApronDialog::Refresh() {
    if (IsShowing())
        RefreshInfo();
}

void ApronDialog::RefreshInfo() const {
    const LandingFieldManager::Guest guest = LandingField().CurrentNPCModel();
    const bool isLimited = LandingField().IsTodayReachedLimited();
    helicopterLabel->SetText(isLimited ? I18N::Text("arrive_tomorrow")
                                       : I18N::Text("coming_soon") + " " + TimeOfDay(guest->ExpectedArrivalTs));
    inviteButton->SetInteractable(!isLimited);
    touristBg->SetSkin(isLimited ? limitedTouristBg : normalTouristBg);
    // The guest is needed even at the limit, as its kind still fills the name, the earnings and
    // the icon.
    RefreshTourist(guest->MetaData.NPCID);
}

void ApronDialog::RefreshTourist(const std::string& kindID) const {
    const NPCMetaData& kind = NPCManager::Instance().BaseNpcDataDict.at(kindID);
    touristName->SetText(I18N::Text(kind.DesciptionKey));
    touristRarnings->SetText(fmt::format("{}-{}", kind.MinDiamond, kind.MaxDiamond));
    // A kind with no icon keeps the sprite that was there before.
    if (const SpritePtr* icon = SpriteManager::Instance().NpcIcons().Find(kind.ID))
        touristIcon->SetSprite(*icon);
}

} // namespace TWGame
