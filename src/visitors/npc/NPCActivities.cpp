/*
 * Plays out what a visitor does on reaching a stop. DoSomething picks the activity by the step's
 * purpose. Nests, shops and road points are handled here as chains of delayed calls that end in
 * FinishStep, while rides, check-in and leaving are handed to the manager concerned. Senior
 * tourists also leave a diamond tip at nests and shops.
 */
#include "visitors/npc/NPCPresenter.h"

#include "app/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "economy/rides/PirateShipManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "visitors/npc/NPCDropMoneyPresenter.h"
#include "visitors/npc/NPCPhonePresenter.h"
#include "visitors/npc/NPCUIPresenter.h"
#include "world/constructions/ConstructionManager.h"

// The half of NPCPresenter that says what a visitor does at each kind of stop.
namespace TWGame {
namespace {

using Purpose = NPCModel::Purpose;

// All in seconds.
constexpr float kTurn = 1;
constexpr float kMood = 3;
constexpr float kPuzzledAfter = 1.6923077f;
constexpr float kChoosing = 1.5f;
constexpr float kPaying = 2;
constexpr float kCoinsAfter = 0.5f;
constexpr float kLongestLook = 5;
constexpr float kShortestPhoto = 5;
constexpr float kPhotoSpread = 2;
// These three count from the start of the photo and have to fit into the shortest one, 5 s, or the
// step would end with the phone still up.
constexpr float kPhoneUpAfter = 0.27f;
constexpr float kFlashAfter = 0.5f;
constexpr float kPhoneDownAfter = 1.2f;

} // namespace

bool NPCPresenter::IsRide(const NPCModel::PurposeModel& step) {
    if (step.Purpose != Purpose::Construction)
        return false;
    // No model for the name means it is not a ride, and DoSomething treats the stop as a shop.
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(step.Destination.Name);
    return building && building->Type() == FunctionType::EntertainmentFacilities;
}

void NPCPresenter::DoSomething(const NPCModel::PurposeModel& step) {
    NpcModel->ChangeStatus(NPCModel::PurposeStatus::DoSomething);
    // Asked before the switch, because rides and shops share the purpose Construction and a ride
    // would end up in VisitShop.
    if (IsRide(step)) {
        Revenue().PirateShipManager->OnNpcEnteredQueue(*this);
        return;
    }
    switch (step.Purpose) {
    case Purpose::Nest:
        VisitNest(step);
        break;
    case Purpose::Construction:
        VisitShop(step);
        break;
    case Purpose::RoadPoint:
        Loiter();
        break;
    case Purpose::CheckIn:
        TicketGateManager::OnNpcEnteredQueue(*this);
        break;
    case Purpose::Leave:
        TicketGateManager::OnNPCNeedExit(*this);
        break;
    case Purpose::Over:
        break;
    }
}

void NPCPresenter::VisitNest(const NPCModel::PurposeModel& step) {
    Face(step.LookAtPosition);
    const std::string& nestID = step.Destination.Name;
    // With no dinosaur there is nothing to photograph. GazeAround ends the step itself, so the
    // return must stay.
    if (Park().nestManager->NestedDinoModelsWithNestID(nestID).empty()) {
        GazeAround();
        return;
    }
    // With random values of 0.4 and 0.5 the visitor looks for 2 s and then photographs for 6 s.
    // The two together come to 12 s at most.
    const float look = kLongestLook * Service<Random>().Value();
    const float stay = kShortestPhoto + kPhotoSpread * Service<Random>().Value();
    PlayAnim(AnimationState::Idle);
    // The name is captured by value, as the step's own string may be gone by the time the look is
    // over.
    After(*this, look, [this, nestID, stay] { Photograph(nestID, stay); });
}

void NPCPresenter::Photograph(const std::string& nestID, float seconds) {
    // Starts the clock that ends the step. The phone, the progress bar and the tip run alongside
    // it and do not hold it up.
    PlayAnimForSeconds(AnimationState::TakePicture, seconds);
    NpcUIPresenter->ShowProgressBar([this, nestID] {
        NpcDropMoneyPresenter->PlayOnce();
        // The tip goes to the nest and depends on the progress bar calling back, unlike in a shop,
        // where it is given before paying starts.
        if (const NPCMetaData& kind = *NpcModel->MetaData; kind.IsSeniorTourist())
            Park().nestManager->IncreaseDiamondForNestID(nestID, kind.DrawDiamondTip());
    });
    After(*this, kPhoneUpAfter, [this] { npcPhonePresenter->ShowPhone(); });
    npcPhonePresenter->TakePicture(kFlashAfter);
    After(*this, kPhoneDownAfter, [this] { npcPhonePresenter->HidePhone(); });
}

void NPCPresenter::VisitShop(const NPCModel::PurposeModel& step) {
    Face(step.LookAtPosition);
    PlayAnim(AnimationState::Idle); // or it would walk on the spot while it chooses
    // Choosing for 1.5 s and paying for 2 s make a shop stop 3.5 s long. The id is copied for the
    // delayed call.
    After(*this, kChoosing, [this, id = step.Destination.Name] {
        if (const NPCMetaData& kind = *NpcModel->MetaData; kind.IsSeniorTourist())
            Revenue().IncreaseDiamondForConsID(id, kind.DrawDiamondTip());
        PlayAnimForSeconds(AnimationState::Pay, kPaying);
        NpcUIPresenter->ShowProgressBar([this] { NpcDropMoneyPresenter->PlayOnce(kCoinsAfter); });
    });
}

void NPCPresenter::Loiter() {
    // Draws 0 or 1: half of the visitors gaze around and the other half get angry, for three
    // seconds either way.
    if (Service<Random>().Range(0, 2) == 1) {
        GazeAround();
        return;
    }
    PlayAnimForSeconds(AnimationState::Angry, kMood);
    NpcUIPresenter->angry->Play();
}

void NPCPresenter::GazeAround() {
    PlayAnimForSeconds(AnimationState::GazeAround, kMood);
    // Falls a little past the middle of the three-second gaze, so the effect starts while the
    // animation is still playing.
    After(*this, kPuzzledAfter, [this] { NpcUIPresenter->wtf->Play(); });
}

void NPCPresenter::Face(Vec3 point) {
    // The turn takes a second and is not waited for, so the activity begins while the visitor is
    // still turning.
    Tweens::Rotate(GetObject(), LookRotation(Flat(point - GetObject().Position())), kTurn);
}

// The one place here that ends a step. An activity has to come through it exactly once: without it
// the visitor would not move on, and a second call would finish a step too many.
void NPCPresenter::PlayAnimForSeconds(AnimationState state, float seconds) {
    PlayAnim(state);
    After(*this, seconds, [this] { FinishStep(); });
}

} // namespace TWGame
