#pragma once

#include "app/SingletonMono.h"
#include "app/Table.h"
#include "visitors/npc/ArrivalPlan.h"
#include "visitors/npc/NPCModel.h"
#include "visitors/npc/VisitMetaData.h"
#include "visitors/npc/VisitorCounts.h"
#include "visitors/wharves/WharfTag.h"

#include <optional>
#include <string>
#include <string_view>

namespace TWGame {

class LinerCall;
class NPCPresenter;

/// The spawner. It plans each minute's arrivals, gives every visitor a route and a ship, and counts those in the park.
/// A visitor counts from the moment its ship is sent. Visitors are never saved, and only show the flow of guests: the
/// park's income is worked out from the wharves' figures.
class NPCManager : public ZOLT::Utility::SingletonMono<NPCManager> {
public:
    /// The size of the liner's party as its dialog gives it.
    static constexpr int interstitialExtraNPCGenDisplayMinTotalCount = 10;
    static constexpr int interstitialExtraNPCGenDisplayMaxTotalCount = 30;

    /// Reads the two tables. The wharves need them to wake.
    void LoadData();

    int TotalNPCCount() const { return normalTmpNPCCount_ + doubleTmpNPCCount_; }
    int GenNPCCountPerMin() const { return counts_.genNPCCountPerMin; }
    int RealityGenNPCCountPerMin() const { return counts_.RealityPerMin(); }
    /// The expected length of a visit, in seconds.
    float SingleNPCVisitTotalTime() const { return counts_.visitSeconds; }

    /// Where visitors step ashore on a pier, and where they embark.
    static Vec3 NpcStartPosition(WharfTag tag);
    /// The last step of a route, on that pier.
    static NPCModel::PurposeModel WharfStep(WharfTag tag);

    /// A visitor with its stops but no way in or out. None for an unknown kind, and in a park without roads.
    std::optional<NPCModel> GenerateBasicRouteNPCModel(std::string_view kindId, NPCModel::Level level) const;
    /// A visitor with the whole route: the gate, its stops, the way out and a pier. None too without a gate.
    std::optional<NPCModel> GenSingleNPCModel(std::string_view kindId) const;

    /// Sends an extra visitor by ship.
    void TryGenerateRewardedWharfNPC(NPCModel model, Vec3 start);
    /// Puts a regular visitor down at once, whatever the cap.
    void TryGenerateSeniorNPC(NPCModel model, Vec3 start);
    void NPCMissionComplete(const NPCModel& model);
    void NPCLeaveWithShip(Vec3 position);

    /// The liner appears out at sea and is offered to the player; then it either comes in or leaves.
    void ManyTouristsNeedComing();
    void ManyTouristsComing();
    void ManyTouristsLeave();

    Table<NPCMetaData> BaseNpcDataDict;
    Table<Ref<NPCPresenter>> ActiveNPCPresenters; ///< the visitors in the scene, by id

private:
    void Awake() override;
    void Start() override;
    void ObservePark();
    void RefreshGenNPCInfo();
    void RefreshSpeeds() const;

    void Tick();
    static std::vector<std::string> GenNpcModelIDs(int count);
    void PlanMinute();
    void PlanLinerParty();
    int SendPlannedVisitors();
    int LandLinerParty();
    void SendBonusVisitor();
    void IntroduceKind(std::string_view kindId) const;

    // In NPCArrivals.cpp. Those that give a number tell how many visitors they sent.
    static bool HasGate();
    int TryGenerateWharfNPC(std::string_view kindId, Vec3 start);
    int GenerateLinerNPC(std::string_view kindId);
    int& CountOf(const NPCModel& model);
    void GenerateWharfNPC(NPCModel model, Vec3 start);
    void GenerateNPCAndMove(NPCModel model, Vec3 start);

    Table<VisitMetaData> basePlaceToGoPositions_;
    Ref<LinerCall> liner_;
    VisitorCounts counts_;
    int normalTmpNPCCount_ = 0;
    int doubleTmpNPCCount_ = 0;

    std::optional<ArrivalPlan> minutePlan_;
    std::optional<ArrivalPlan> linerPlan_;
    bool hasGenNpcModels_ = false;
    bool hasReceivedInitGroundLoaded_ = false;
};

} // namespace TWGame
