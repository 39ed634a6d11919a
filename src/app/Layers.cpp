/*
 * Sets which layers meet in physics and registers the four kinds of walker with navigation.
 */
#include "app/Layers.h"

#include "engine/core/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"

namespace TWGame {
namespace {

// Keeps a dinosaur's flanks off the fence of its nest.
constexpr float kDinosaurClearance = 1.5f;

} // namespace

void SetUpLayersAndAgentTypes() {
    Engine::LayerMatrix& layers = Engine::Service<Engine::Physics>().layers;
    // Isolate comes first, and SetMeet then adds the one exception: a volume on layer 12 meets
    // only the avatar on layer 9.
    layers.Isolate(Layers::kVolume);
    layers.SetMeet(Layers::kVolume, Layers::kAvatar, true);
    layers.Isolate(Layers::kFence);
    layers.SetMeet(Layers::kFence, Layers::kCreature, true);
    layers.Isolate(Layers::kVisitor);

    auto& navigation = Engine::Service<Engine::Navigation>();
    navigation.AddAgentType({.name = AgentTypes::kHumanoid});
    navigation.AddAgentType({.name = AgentTypes::kNpcEnter});
    navigation.AddAgentType({.name = AgentTypes::kEntertainmentEnter});
    // Only this kind sets a clearance; the others keep the default.
    navigation.AddAgentType({.name = AgentTypes::kDinosaur, .clearance = kDinosaurClearance});
}

} // namespace TWGame
