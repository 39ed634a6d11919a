#pragma once

namespace TWGame {

/// The currency of a price. What is priced in `Unknown` cannot be bought.
enum class CommonUnlockType { Coin, Diamond, Unknown };

/// What a building does.
enum class FunctionType {
    Wharf,
    TicketGate,
    GoldEarning,
    ExpEarning,
    Working,
    ResearchCenter,
    Decoration,
    LandingField,
    ManagementCenter,
    EntertainmentFacilities,
    Bank,
    Mail,
    Unknown = 999,
};

enum class ConstructionStatus {
    UnlockedAndReplaced,   ///< an upgrade stands in its place
    UnlockedAndDisplaying, ///< it stands
    TriggerEnabled,        ///< it is on offer
    None,
};

} // namespace TWGame
