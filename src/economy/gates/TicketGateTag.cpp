/*
 * Looks up a gate's description and check-in lanes in one constant table, with the tag's number as
 * the index.
 */
#include "economy/gates/TicketGateTag.h"

#include <array>
#include <cstddef>

namespace TWGame {
namespace {

constexpr std::array kGate1Lanes{6.1f, 1.25f, 3.83f};
constexpr std::array kGate2Lanes{24.0f, 13.7f, 17.1f, 20.5f};
constexpr std::array kGate3Lanes{-13.7f, -23.9f, -20.5f, -17.15f};

struct Gate {
    std::string_view description;
    std::span<const float> lanes;
};

// The rows must keep the order of the TicketGateTag enumerators; at() throws for a value beyond
// them. Unknown has a row too, with no lanes.
constexpr std::array<Gate, 4> kGates{{
    {"TicketGateTag.Gate1", kGate1Lanes},
    {"TicketGateTag.Gate2", kGate2Lanes},
    {"TicketGateTag.Gate3", kGate3Lanes},
    {"Unknown", {}},
}};

} // namespace

std::string_view ToDescription(TicketGateTag tag) {
    return kGates.at(static_cast<std::size_t>(tag)).description;
}

std::span<const float> LanesOf(TicketGateTag tag) {
    return kGates.at(static_cast<std::size_t>(tag)).lanes;
}

} // namespace TWGame
