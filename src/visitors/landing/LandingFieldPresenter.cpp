/*
 * Runs the round of arrivals from a tick every half second. Each tick derives the phase from the
 * time since the guest's arrival and acts only when it differs from the last one, so a phase is
 * entered once however long it lasts. Landing and take-off drive the helicopter, the billboard and
 * the dialog, and the end of the round fetches the next guest from LandingFieldManager. The
 * billboard's countdown is a separate timer, which is started when the avatar enters the info
 * trigger and cancelled when it leaves.
 */
#include "visitors/landing/LandingFieldPresenter.h"

#include "app/ui/DialogManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/gates/TicketGateManager.h"
#include "visitors/landing/ApronBillboardPresenter.h"
#include "visitors/landing/ApronDialog.h"
#include "visitors/landing/HelicopterPresenter.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/npc/NPCManager.h"

namespace ZOLT::Game::PlayRoom {

using namespace ::TWGame;

namespace {

constexpr double kFirstTickSeconds = 2;
constexpr double kTickSeconds = 0.5;
/// The length of the landing, and of the take-off.
constexpr std::int64_t kFlightMs = 8000;

void DismissDialog() {
    if (auto* dialog = Dialogs().Loaded<ApronDialog>())
        dialog->Dismiss();
}

} // namespace

void LandingFieldPresenter::Start() {
    Every(*this, kFirstTickSeconds, kTickSeconds, [this] { Tick(); });
}

void LandingFieldPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    ShowNamedBillboard(*billboardPresenter->billBord);
    ReFreshCountDown();
}

void LandingFieldPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    billboardPresenter->billBord->Dismiss();
    countDown_.Cancel();
}

void LandingFieldPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    // ApronDialog needs an expected guest, and its ad is of no use once the helicopter is on its
    // way in.
    if (!LandingField().IsLanding && LandingField().CurrentNPCModel())
        Dialogs().GetApronDialog().Initilaze(ConstructionID()).Show();
}

void LandingFieldPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    DismissDialog();
}

// Counts from the arrival time: 3 s before it is Preparing, 5 s after it Landing, 12 s after it
// PreparingInterval, and 20 s after it Unknown, when the round is over. No guest also gives
// Unknown.
LandingFieldPresenter::SeniorTouristStatus LandingFieldPresenter::JudgeLandingSeniorTouristStatus(const Guest& model) {
    if (!model)
        return SeniorTouristStatus::Unknown;
    const std::int64_t sinceArrival = -model->MillisecondsToArrival();
    if (sinceArrival > 2 * kFlightMs)
        return SeniorTouristStatus::Unknown;
    if (sinceArrival > kFlightMs)
        return SeniorTouristStatus::PreparingInterval;
    return sinceArrival > 0 ? SeniorTouristStatus::Landing : SeniorTouristStatus::Preparing;
}

void LandingFieldPresenter::Tick() {
    if (!IsStanding())
        return;
    if (!nextSeniorTourist_) {
        // The manager's guest goes first: it may have been restored from the save or picked before
        // this view's first tick.
        const Guest expected = LandingField().CurrentNPCModel();
        return Follow(expected ? expected : LandingField().CreateNewSeniorTourist());
    }
    const SeniorTouristStatus status = JudgeLandingSeniorTouristStatus(nextSeniorTourist_);
    // Stores the new phase and compares the old one with it in a single step.
    if (std::exchange(currentSeniorTouristStatus_, status) == status)
        return;
    switch (status) {
    case SeniorTouristStatus::Landing:
        BeginLanding();
        helicopter->Landing();
        break;
    case SeniorTouristStatus::PreparingInterval:
        // Repeated because the landing phase may have been missed, if no tick fell into its eight
        // seconds. TakeOff puts the helicopter on the pad itself, so it does not need the landing
        // either.
        BeginLanding();
        SetGuestDown();
        helicopter->TakeOff();
        break;
    case SeniorTouristStatus::Preparing:
    case SeniorTouristStatus::Unknown:
        // Usually reached from the take-off phase. If both flights went by between two ticks, it
        // comes straight from Preparing, and that guest is never set down.
        ExpectNextGuest();
        break;
    }
}

void LandingFieldPresenter::Follow(Guest guest) {
    // May be null when the table offers nobody. Tick then asks again each time until there is a
    // guest.
    nextSeniorTourist_ = std::move(guest);
    // A guest who is overdue already is left for the next tick to find, or the round would never move on.
    currentSeniorTouristStatus_ = SeniorTouristStatus::Preparing;
}

void LandingFieldPresenter::BeginLanding() const {
    LandingField().IsLanding = true;
    billboardPresenter->ShowLanding();
    // It would offer an ad for a guest who is here.
    DismissDialog();
}

void LandingFieldPresenter::SetGuestDown() const {
    // Past the daily limit the helicopter still comes and goes, but nobody steps out.
    if (LandingField().IsTodayReachedLimited())
        return;
    if (std::optional<NPCModel> guest = CreateSeniorTourist())
        LandingField().GenerateOneNPC(std::move(*guest), kSeniorTouristStartPosition);
}

void LandingFieldPresenter::ExpectNextGuest() {
    LandingField().IsLanding = false;
    Follow(LandingField().CreateNewSeniorTourist());
    // The old countdown cancelled itself at zero, so an avatar still standing here needs a new
    // one.
    if (PlayerIsInInfoTrigger)
        ReFreshCountDown();
}

std::optional<NPCModel> LandingFieldPresenter::CreateSeniorTourist() const {
    // Tick gets here only in the take-off phase, which is never judged for a null guest.
    auto guest = NPCManager::Instance().GenerateBasicRouteNPCModel(nextSeniorTourist_->MetaData.NPCID,
                                                                   NPCModel::Level::Important);
    if (guest) {
        guest->Append({NPCModel::Purpose::Leave, {"Leave", TicketGateManager::LeaveStartPosition()}});
        guest->Append(NPCManager::WharfStep(WharfTag::Wharf1));
    }
    return guest;
}

void LandingFieldPresenter::ReFreshCountDown() {
    countDown_.Cancel();
    if (LandingField().IsTodayReachedLimited())
        return billboardPresenter->ShowNoMoreToday();
    const Guest guest = LandingField().CurrentNPCModel();
    if (!guest)
        return;
    // Once it says "landing", the round takes the billboard over.
    const auto show = [this, guest] {
        const std::int64_t left = guest->MillisecondsToArrival();
        billboardPresenter->ShowTimeLeft(left);
        if (left <= 0)
            countDown_.Cancel();
    };
    // Shown at once, since the timer's first call comes a second later.
    show();
    if (guest->MillisecondsToArrival() > 0)
        countDown_ = Every(*this, 1, 1, show);
}

} // namespace ZOLT::Game::PlayRoom
