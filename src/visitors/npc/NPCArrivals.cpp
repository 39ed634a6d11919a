/*
 * Turns a kind of visitor into a route, counts it and puts it in the scene. GenSingleNPCModel sets
 * a gate step before the planned stops and two steps of the way out after them; the methods that
 * send a visitor then count it and pass it to GenerateNPCAndMove, either at once or when its ship
 * has arrived. That method lists the presenter by id, and NPCMissionComplete takes back both the
 * listing and the count. The flag isDoubleTmpNPC chooses the counter, so it has to be set before
 * counting and left alone until the visitor is gone.
 */
#include "visitors/npc/NPCManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavAgent.h"
#include "visitors/npc/LinerCall.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/Ships.h"
#include "visitors/npc/VisitorStops.h"
#include "visitors/wharves/WharfManager.h"

// The half of NPCManager that deals with a single visitor: its route, its ship, and its place in the count.
namespace TWGame {
namespace {

using Purpose = NPCModel::Purpose;

constexpr float kWalkingSpeed = 3.5f; // units a second

struct Pier {
    const char* name;
    float x;
};

/// By WharfTag.
constexpr Pier kPiers[] = {{"Wharf1", 0}, {"Wharf2", 16}, {"Wharf3", -16}, {"Unknown", -16}};

float WalkingSpeed() {
    // The bonus is a percentage: 20 gives 3.5 * 1.2 = 4.2 units a second.
    const int bonus = Park().managementCenterManager->CurrentBonus(AbilityType::NPCVisitSpeedRate).Bonus;
    return kWalkingSpeed * (1 + static_cast<float>(bonus) / 100);
}

} // namespace

Vec3 NPCManager::NpcStartPosition(WharfTag tag) {
    // The tag is used as an index, so the tags must keep the order of kPiers and stay within its
    // four rows.
    return {kPiers[static_cast<int>(tag)].x, 3.5f, -16};
}

NPCModel::PurposeModel NPCManager::WharfStep(WharfTag tag) {
    return {Purpose::Over, {fmt::format("{}End", kPiers[static_cast<int>(tag)].name), NpcStartPosition(tag)}};
}

bool NPCManager::HasGate() {
    return Revenue().TicketGateManager->TicketGateCount() > 0;
}

std::optional<NPCModel> NPCManager::GenerateBasicRouteNPCModel(std::string_view kindId, NPCModel::Level level) const {
    auto stops = VisitorStops::Plan(basePlaceToGoPositions_);
    const NPCMetaData* kind = BaseNpcDataDict.Find(kindId);
    if (!stops || !kind)
        return std::nullopt;
    // The model keeps a pointer to this row, so the table must not be reloaded while visitors are
    // about.
    NPCModel model(*kind, level);
    model.purposes = std::move(*stops);
    return model;
}

std::optional<NPCModel> NPCManager::GenSingleNPCModel(std::string_view kindId) const {
    if (!HasGate())
        return std::nullopt;
    const WharfTag exit = Wharves().ChooseRandomWharfTag();
    const NPCModel::DestinationModel queue = Revenue().TicketGateManager->OnJudgeNpcPrepareQueueDestinationModel();
    const Vec3 gathering = TicketGateManager::LeaveStartPosition();
    auto model = GenerateBasicRouteNPCModel(kindId, NPCModel::Level::normal);
    if (model) {
        model->Insert(0, {Purpose::CheckIn, queue});
        // Two stops make CheckIn, stop, stop, Leave, Over. Over has to come last, because reaching
        // it ends the visit.
        model->Append({Purpose::Leave, {"Leave", gathering}});
        model->Append(WharfStep(exit));
    }
    return model;
}

int NPCManager::TryGenerateWharfNPC(std::string_view kindId, Vec3 start) {
    // The cap looks at regular visitors alone: at 39 of 40 one more is sent however many extras
    // there are, and its companion comes on top.
    auto model = normalTmpNPCCount_ < counts_.maxNPCCount ? GenSingleNPCModel(kindId) : std::nullopt;
    if (!model)
        return 0;
    GenerateWharfNPC(std::move(*model), start);

    const bool isDoubled = Park().buffManager->DoubleNPCBuffModel().IsActive();
    auto companion = isDoubled ? GenSingleNPCModel(kindId) : std::nullopt;
    if (!companion)
        return 1;
    companion->isDoubleTmpNPC = true;
    GenerateWharfNPC(std::move(*companion), start);
    return 2;
}

int NPCManager::GenerateLinerNPC(std::string_view kindId) {
    auto model = GenSingleNPCModel(kindId);
    if (!model)
        return 0;
    model->isDoubleTmpNPC = true;
    ++CountOf(*model);
    GenerateNPCAndMove(std::move(*model), NpcStartPosition(WharfTag::Wharf1));
    return 1;
}

void NPCManager::TryGenerateRewardedWharfNPC(NPCModel model, Vec3 start) {
    model.isDoubleTmpNPC = true;
    GenerateWharfNPC(std::move(model), start);
    Bus().PostNotification(Notification::NewGenerateNPC, 1);
}

void NPCManager::TryGenerateSeniorNPC(NPCModel model, Vec3 start) {
    // A regular visitor can push the count past the cap here, and planned ones are then refused
    // until it is below the cap again.
    ++CountOf(model);
    GenerateNPCAndMove(std::move(model), start);
    Bus().PostNotification(Notification::NewGenerateNPC, 1);
}

void NPCManager::GenerateWharfNPC(NPCModel model, Vec3 start) {
    // The callback holds copies, as it may run after this method has returned. The count goes up
    // now, so the cap also sees visitors still at sea.
    Ships::Arrive(GetObject(), *liner_, start, [this, model, start] { GenerateNPCAndMove(model, start); });
    ++CountOf(model);
}

void NPCManager::GenerateNPCAndMove(NPCModel model, Vec3 start) {
    // The route may have been made long ago, while a dialog was open, and that wait is no part of the first walk.
    model.LatestMovingTs = Time::Now();
    Object& object =
        Instantiate("Prefabs/NPC/NPCPlayer", &GetObject(), [start](Object& made) { made.SetPosition(start); });
    auto& visitor = object.Require<NPCPresenter>();
    visitor.Agent->speed = WalkingSpeed();
    ActiveNPCPresenters[model.ID] = visitor;
    // The model is given away last, after its ID has served as the key, and before the first
    // frame, since Start does nothing without it.
    visitor.RefreshModel(std::move(model));
}

void NPCManager::NPCMissionComplete(const NPCModel& model) {
    // Only a listed visitor lowers the count, so a second report of the same one changes no
    // figure.
    if (ActiveNPCPresenters.erase(model.ID))
        --CountOf(model);
    Bus().PostNotification(Notification::NPCLeft);
}

void NPCManager::NPCLeaveWithShip(Vec3 position) {
    Ships::Depart(GetObject(), *liner_, position);
}

void NPCManager::RefreshSpeeds() const {
    for (const auto& [id, visitor] : ActiveNPCPresenters)
        visitor->Agent->speed = WalkingSpeed();
}

int& NPCManager::CountOf(const NPCModel& model) {
    return model.isDoubleTmpNPC ? doubleTmpNPCCount_ : normalTmpNPCCount_;
}

} // namespace TWGame
