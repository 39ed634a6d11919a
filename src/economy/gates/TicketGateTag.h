#pragma once

#include <span>
#include <string_view>

namespace TWGame {

enum class TicketGateTag { Gate1, Gate2, Gate3, Unknown };

/// What a check-in step at this gate is called.
std::string_view ToDescription(TicketGateTag tag);

/// The world x of each of the gate's check-in lanes; none for Unknown.
std::span<const float> LanesOf(TicketGateTag tag);

} // namespace TWGame
