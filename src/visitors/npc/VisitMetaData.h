#pragma once

#include "app/Prelude.h"

#include <string>
#include <vector>

namespace TWGame {

/// Where visitors stand at a building or a nest: a row of "Data/VisitMetaData".
struct VisitMetaData {
    struct PositionInfo {
        float x = 0;
        float y = 0;
        float z = 0;

        Vec3 Point() const { return {x, y, z}; }

        void Members(auto& member) {
            member("x", x);
            member("y", y);
            member("z", z);
        }
    };

    std::string ID;
    std::vector<PositionInfo> positionInfos; ///< a path, anywhere along which a visitor may stand
    PositionInfo lookAtPositionInfo{0, 0, 1};

    std::vector<Vec3> Positions() const {
        std::vector<Vec3> points;
        for (const PositionInfo& info : positionInfos)
            points.push_back(info.Point());
        return points;
    }

    Vec3 LookAtPosition() const { return lookAtPositionInfo.Point(); }

    void Members(auto& member) {
        member("id", ID);
        member("positions", positionInfos);
        member("look_at_position", lookAtPositionInfo);
    }
};

} // namespace TWGame
