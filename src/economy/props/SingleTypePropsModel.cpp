/*
 * Answers, for one type of prop, whether its cooldown has passed, which kind a random draw gives
 * and which spots are open. The manager parses the positions once after loading and afterwards
 * refers to spots by their index in the parsed list.
 */
#include "economy/props/SingleTypePropsModel.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "world/grounds/GroundManager.h"

namespace ZOLM::TWGame::Model {

using namespace ::TWGame;

void SingleTypePropsModel::ParsePositions() {
    for (const std::string& text : createPositionsStr) {
        // Empty texts are skipped, so indexes count parsed points only. A second call would append
        // the points again.
        if (!text.empty())
            CreatePositions.push_back(GameHelper::ParseVector3(text));
    }
}

bool SingleTypePropsModel::IsCoolingDown() const {
    // Without an earlier spawn there is no cooldown. With a spawn at 100 and a CD of 30, it ends
    // at 130.
    return createTime && Time::Now() < *createTime + CD;
}

bool SingleTypePropsModel::IsFull() const {
    return std::ssize(CreatedPositionIndexes) - (LatestDestroyIndex > 0 ? 1 : 0) >= MaxCount;
}

std::string SingleTypePropsModel::KindFor(double draw) const {
    float sum = 0;
    for (const PropRateModel& kind : props) {
        // Walks the running total of the shares: with 0.5 and 0.3, a draw of 0.6 passes 0.5 and
        // stops at 0.8, the second kind, while 0.9 finds none. As the comparison is strict, a
        // leading share of 0 is not drawn even by 0.
        sum += kind.Percentage;
        if (sum > draw)
            return kind.MetaID;
    }
    return {};
}

std::vector<int> SingleTypePropsModel::FreeSpots() const {
    std::vector<int> spots;
    for (int spot = 0; spot < std::ssize(CreatePositions); ++spot) {
        const std::string ground = GameHelper::InferGroundIDWithPosition(CreatePositions[spot]);
        if (!CreatedPositionIndexes.contains(spot) && spot != LatestDestroyIndex &&
            Park().groundManager->IsGroundUnlocked(ground))
            spots.push_back(spot);
    }
    return spots;
}

} // namespace ZOLM::TWGame::Model
