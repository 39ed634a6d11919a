#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "visitors/landing/LandingFieldNPCModel.h"

#include <memory>
#include <string>

namespace TWGame {

class NPCModel;

/// Who the helicopter brings next, and when. One senior guest is expected at a time, picked by weight; an ad brings the
/// arrival forward, and only so many come in a day. The field's view runs the arrivals themselves.
class LandingFieldManager : public Tracked {
public:
    struct Keys {
        static constexpr char STORAGE_LANDING_FIELD_NPC_MODEL_KEY[] =
            "LandingFieldManager.STORAGE_LANDING_FIELD_NPC_MODEL_KEY";
        static constexpr char STORAGE_LANDING_FIELD_FOR_CURRENT_DAY[] =
            "LandingFieldManager.STORAGE_LANDING_FIELD_FOR_CURRENT_DAY";
    };
    using Guest = std::shared_ptr<const LandingFieldNPCModel>;

    static constexpr char LANDING_OBJ_ID[] = "Constructions_5_tingjiping";
    static constexpr int kGuestsPerDay = 100;

    void Awake();
    /// Once the field stands, sees to it that a guest is expected.
    void TryInitialize();
    /// Tells whether a guest was written: one who is about to land is not.
    bool Save() const;

    /// Null when nobody is expected.
    Guest CurrentNPCModel() const { return currentNpcModel_; }
    /// Picks the next guest. Null, and no change, when the table offers nobody.
    Guest CreateNewSeniorTourist();
    bool IsTodayReachedLimited();
    /// Tells whether an ad began. If it is watched, the guest lands at once.
    bool SpeedUpByWatchingAd();
    /// Puts the guest down in the park, as one of today's.
    void GenerateOneNPC(NPCModel npcModel, Vec3 startPoint);

    bool IsLanding = false; ///< the helicopter is on the field

private:
    const LandingFieldNPCMetaData* ChooseOneNPCModel() const;
    void BringGuestForward();
    void FollowTheDate();
    void SaveDay() const;

    Table<LandingFieldNPCMetaData> landingFieldNpcMetaDataDict_; ///< only the rows of known kinds
    std::shared_ptr<LandingFieldNPCModel> currentNpcModel_;
    int todayTotalCount_ = 0;
    std::string savedDayStr_;
};

/// The running park's manager.
LandingFieldManager& LandingField();

} // namespace TWGame
