/*
 * Decides when visitors come and how many. Start has the walking mesh built, listens to the park
 * and sets a tick going twice a second; a tick takes the kinds that are due from the minute's plan
 * and the liner's, has them sent one by one, and posts a single notification with the total. The
 * tick sends nobody until the grounds have loaded and there is a ticket gate. RefreshGenNPCInfo
 * supplies the counts that set both the size of the next plan and the cap.
 */
#include "visitors/npc/NPCManager.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/NotificationCenter.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "dinos/reveal/NewNPCDialog.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSurface.h"
#include "visitors/npc/LinerCall.h"
#include "visitors/npc/VisitorStops.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {
namespace {

constexpr double kFirstTickSeconds = 5;
constexpr double kTickSeconds = 0.5;
constexpr double kFirstNavMeshSeconds = 2;
constexpr double kGroundsSettleSeconds = 0.5;
constexpr int kSmallestLinerParty = 10;
constexpr int kLargestLinerParty = 15;

void BuildNavMesh() {
    NavSurface(AgentTypes::kHumanoid).Build();
}

} // namespace

void NPCManager::LoadData() {
    BaseNpcDataDict = LoadTable<NPCMetaData>("Data/NPCItems");
    basePlaceToGoPositions_ = LoadTable<VisitMetaData>("Data/VisitMetaData");
}

void NPCManager::Awake() {
    liner_ = GetObject().Add<LinerCall>();
}

void NPCManager::Start() {
    // The first mesh is due at 2 s, ahead of the first tick at 5 s, so that planned visitors have
    // ground to walk on.
    After(*this, kFirstNavMeshSeconds, BuildNavMesh);
    ObservePark();
    Wharves().RefreshIsAbleToGenerateNPCStrs();
    Every(*this, kFirstTickSeconds, kTickSeconds, [this] { Tick(); });
    RefreshGenNPCInfo();
}

void NPCManager::ObservePark() {
    Bus().AddObserver(*this, Notification::GroundUnlocked, [] { BuildNavMesh(); });
    Bus().AddObserver(*this, Notification::InitGroundLoaded, [this] {
        After(*this, kGroundsSettleSeconds, BuildNavMesh);
        hasReceivedInitGroundLoaded_ = true;
    });
    Bus().AddObserver(*this, Notification::WharfUpgraded, [this](const NotificationCenter::Args& args) {
        if (args.empty())
            return;
        IntroduceKind(args.Get());
        // Drops what is left of the running plan and starts a fresh minute now.
        PlanMinute();
    });
    Bus().AddObserver(*this, Notification::ConstructionUnlockFinished, [this] {
        RefreshGenNPCInfo();
        SendBonusVisitor();
    });
    Bus().AddObserver(*this, Notification::DinoSettledNest, [this] { RefreshGenNPCInfo(); });
    Bus().AddObserver(*this, Notification::NPCVisitSpeedChanged, [this] { RefreshSpeeds(); });
}

void NPCManager::RefreshGenNPCInfo() {
    const int before = counts_.RealityPerMin();
    counts_ = VisitorCounts::For(Park().constructionManager->UnlockedConstructionsCount(),
                                 static_cast<int>(VisitorStops::ParkAttractions().size()));
    // The wharves are told only when the rate has changed. The running plan stays as it is: a new
    // rate counts from the next PlanMinute, a new cap at once.
    if (counts_.RealityPerMin() != before)
        Wharves().RefreshTotalNpcRate();
}

void NPCManager::Tick() {
    if (!hasReceivedInitGroundLoaded_ || !HasGate())
        return;
    // Plans on the first tick that gets this far; later plans come from SendPlannedVisitors and
    // from a wharf upgrade.
    if (!std::exchange(hasGenNpcModels_, true))
        PlanMinute();
    int sent = SendPlannedVisitors();
    sent += LandLinerParty();
    if (sent > 0)
        Bus().PostNotification(Notification::NewGenerateNPC, sent);
}

std::vector<std::string> NPCManager::GenNpcModelIDs(int count) {
    if (Wharves().IsAbleToGenerateNPCStrs.empty())
        Wharves().RefreshIsAbleToGenerateNPCStrs();
    return ArrivalPlan::DrawKinds(Wharves().IsAbleToGenerateNPCStrs, count);
}

void NPCManager::PlanMinute() {
    // Reset first, so that a draw without kinds leaves no old plan behind; SendPlannedVisitors
    // then sends nobody.
    minutePlan_.reset();
    if (const auto kinds = GenNpcModelIDs(counts_.genNPCCountPerMin); !kinds.empty())
        minutePlan_ = ArrivalPlan::ForMinute(kinds, Time::Now());
}

int NPCManager::SendPlannedVisitors() {
    if (!minutePlan_)
        return 0;
    int sent = 0;
    // With the double buff on and room for two regular visitors, three due kinds give 2 + 2 + 0 =
    // 4.
    for (const std::string& kind : minutePlan_->TakeDue(Time::Now()))
        sent += TryGenerateWharfNPC(kind, NpcStartPosition(Wharves().ChooseRandomWharfTag()));
    // Checked after the due visitors are taken, so the last of a minute still go before the plan
    // is replaced.
    if (minutePlan_->IsOver(Time::Now()))
        PlanMinute();
    return sent;
}

void NPCManager::SendBonusVisitor() {
    const std::vector<std::string>& kinds = Wharves().IsAbleToGenerateNPCStrs;
    // Pick needs something to choose from, and this path does not refresh the list.
    if (kinds.empty())
        return;
    if (auto model = GenSingleNPCModel(Service<Random>().Pick(kinds)))
        TryGenerateRewardedWharfNPC(std::move(*model), NpcStartPosition(Wharves().ChooseRandomWharfTag()));
}

void NPCManager::IntroduceKind(std::string_view kindId) const {
    if (const auto model = GenSingleNPCModel(kindId))
        Dialogs().GetNewNPCDialog().SetInfo(*model).Show();
}

void NPCManager::ManyTouristsNeedComing() {
    liner_->Announce();
}

void NPCManager::ManyTouristsComing() {
    // The party is planned in the callback, so its times are counted from then and not from the
    // order to sail.
    liner_->SailIn([this] { PlanLinerParty(); });
}

void NPCManager::ManyTouristsLeave() {
    liner_->SendAway();
}

void NPCManager::PlanLinerParty() {
    // Range leaves out its upper end, so the + 1 makes a party of 15 possible.
    const int size = Service<Random>().Range(kSmallestLinerParty, kLargestLinerParty + 1);
    linerPlan_ = ArrivalPlan::ForLiner(GenNpcModelIDs(size), Time::Now(), LinerCall::kStaySeconds);
}

int NPCManager::LandLinerParty() {
    if (!linerPlan_)
        return 0;
    int landed = 0;
    for (const std::string& kind : linerPlan_->TakeDue(Time::Now()))
        landed += GenerateLinerNPC(kind);
    // Unlike the minute's plan, this one is not followed by another when it is over.
    if (linerPlan_->IsOver(Time::Now()))
        linerPlan_.reset();
    return landed;
}

} // namespace TWGame
