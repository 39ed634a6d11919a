/*
 * Gives the ride cycle its numbers for the pirate ship: seats by stage, the two places where
 * visitors come and go, and the length of each phase. The base class reads them through virtual
 * calls.
 */
#pragma once

#include "economy/rides/BaseEntertainmentManager.h"

#include <array>
#include <string_view>

namespace TWGame {

class BaseEntertainmentPresenter;

/// The park's ride, the swinging pirate ship. It is built in five stages, and the one that stands sets the seats.
class PirateShipManager : public BaseEntertainmentManager {
public:
    // The values are indexes into kStages, so both must keep the same order and length.
    enum class PirateShipType { Ship1, Ship2, Ship3, Ship4, Ship5 };

    struct Stage {
        std::string_view constructionID;
        int seats;
    };

    /// By PirateShipType.
    static constexpr std::array<Stage, 5> kStages{{
        {"Constructions_3_haidaochuan1", 10},
        {"Constructions_5_haidaochuan2", 15},
        {"Constructions_6_haidaochuan3", 25},
        {"Constructions_7_haidaochuan4", 35},
        {"Constructions_8_haidaochuan5", 50},
    }};
    // One entrance and one exit serve all five stages.
    static constexpr Vec3 kEntranceEnd{-42.7f, 4.83f, 30.5f};
    static constexpr Vec3 kExit{-33.3f, 3, 41.5f};
    static constexpr float kPlaySeconds = 19;

    /// Ship1 for any other building.
    static PirateShipType JudgePirateShipType(std::string_view consID);

    Vec3 EntranceEndPosition() const override { return kEntranceEnd; }
    Vec3 ExitPosition() const override { return kExit; }
    int BasicsNPCCount() const override;
    ConstructionItemModel* CurrentHighestConstructionItemModel() const override;

    // A ship that never fills takes about 40 + 3 + 19 + 2 = 64 seconds from its second rider until
    // it boards again, plus the delay of the ticks.
    float MinPreparingDeltaTime() const override { return 40; }
    // Longer than the 2 seconds of checking in, so the last to board is hidden before the ship
    // departs.
    float PlayingBeforeTime() const override { return 3; }
    float PlayingAfterTime() const override { return 2; }
    float PlayDuration() const override { return kPlaySeconds; }

private:
    void StartPlaying() override;
    void EndPlaying() override;

    BaseEntertainmentPresenter* View() const;
};

} // namespace TWGame
