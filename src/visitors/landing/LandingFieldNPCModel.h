#pragma once

#include <cstdint>
#include <string>

namespace PlayRoom::Model {

/// A senior guest whom the helicopter may bring: a row of "Data/LandingFieldNpcItems".
class LandingFieldNPCMetaData {
public:
    std::string NPCID;
    int CreateProbability = 0; ///< a weight

    /// From the pick to the arrival, in milliseconds, as shortened by the management centre.
    int CreateDuration() const;

    void Members(auto& member) {
        member("npc_id", NPCID);
        member("create_probability", CreateProbability);
        member("create_duration", createDuration_);
        member("CreateDuration", CreateDuration());
    }

private:
    int createDuration_ = 0;
};

/// The guest who comes next.
struct LandingFieldNPCModel {
    LandingFieldNPCMetaData MetaData;
    std::int64_t ExpectedArrivalTs = 0; ///< Unix milliseconds

    /// Negative once the time has passed.
    std::int64_t MillisecondsToArrival() const;

    void Members(auto& member) {
        member("meta_data", MetaData);
        member("expected_arrival_ts", ExpectedArrivalTs);
    }
};

} // namespace PlayRoom::Model

namespace TWGame {
using ::PlayRoom::Model::LandingFieldNPCMetaData;
using ::PlayRoom::Model::LandingFieldNPCModel;
} // namespace TWGame
