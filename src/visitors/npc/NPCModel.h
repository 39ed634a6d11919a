#pragma once

#include "app/Prelude.h"
#include "visitors/npc/NPCMetaData.h"

#include <string>
#include <vector>

namespace TWGame {

/// One visitor: its kind, its route and how far along it has come. A plain value that is never saved; the visitor in
/// the scene walks with a copy of its own.
class NPCModel {
public:
    enum class Level { normal, Important };
    enum class Purpose { Nest, Construction, RoadPoint, CheckIn, Leave, Over };
    enum class PurposeStatus { Move, Arrive, DoSomething, Done };

    struct DestinationModel {
        std::string Name;
        Vec3 Position{0};
    };

    /// A step of the route.
    struct PurposeModel {
        NPCModel::Purpose Purpose = NPCModel::Purpose::RoadPoint;
        DestinationModel Destination;
        Vec3 LookAtPosition{0};

        bool IsOnTheWayOut() const { return Purpose == NPCModel::Purpose::Leave || Purpose == NPCModel::Purpose::Over; }
    };

    NPCModel(const NPCMetaData& kind, Level level);

    /// Null when the route is empty or finished.
    const PurposeModel* CurrentPurposeModel() const;
    /// Done makes the next step current; setting off again restarts the clock that tells when the visitor is stuck.
    void ChangeStatus(PurposeStatus status);
    /// Skips the stops that are left.
    void ForceChangeToLeaveStatus();

    void Append(PurposeModel step) { purposes.push_back(std::move(step)); }
    void Insert(int index, PurposeModel step) { purposes.insert(purposes.begin() + index, std::move(step)); }

    std::string ID;
    const NPCMetaData* MetaData; ///< never null: the row of the table
    Level level;
    bool isDoubleTmpNPC = false; ///< an extra visitor, who takes no place under the cap
    std::vector<PurposeModel> purposes;
    int doneIndex = -1;
    double LatestMovingTs; ///< game time
    PurposeStatus CurrentPurposeStatus = PurposeStatus::Move;
};

} // namespace TWGame
