#pragma once

#include <functional>
#include <string_view>

namespace TWGame {
class NPCPresenter;
}

/// What a visitor does alike at a gate and at a ride.
namespace TWGame::CheckIn {

/// Moves the visitor over to the navigation mesh of one of the AgentTypes.
void SetAgentType(NPCPresenter& visitor, std::string_view agentType);

/// Stops the visitor, which waits for its progress bar to fill and then pays. `onPay` runs at that moment.
void StandAndPay(NPCPresenter& visitor, std::function<void()> onPay = {});

} // namespace TWGame::CheckIn
