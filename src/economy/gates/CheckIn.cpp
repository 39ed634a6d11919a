/*
 * Switches a visitor between navigation meshes and plays the wait and the payment at a counter.
 */
#include "economy/gates/CheckIn.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "visitors/npc/NPCDropMoneyPresenter.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"

namespace TWGame::CheckIn {
namespace {

constexpr float kBurstDelaySeconds = 0.5f; // until the hand is out

} // namespace

void SetAgentType(NPCPresenter& visitor, std::string_view agentType) {
    visitor.Agent->SetAgentType(Service<Navigation>().AgentTypeId(agentType));
}

void StandAndPay(NPCPresenter& visitor, std::function<void()> onPay) {
    visitor.SetAgentIsStopped(true);
    visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
    visitor.NpcUIPresenter->ShowProgressBar([&visitor, onPay = std::move(onPay)] {
        // The gesture starts first and the money follows half a second later, to match the hand.
        visitor.PlayAnim(NPCPresenter::AnimationState::Pay);
        visitor.NpcDropMoneyPresenter->PlayOnce(kBurstDelaySeconds);
        // The default onPay is empty, and calling an empty std::function would throw.
        if (onPay)
            onPay();
        visitor.PlayPaySound();
    });
}

} // namespace TWGame::CheckIn
