/*
 * Looks the stored walker name up at each build and has the navigation service bake the type it
 * finds.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Runtime.h"
#include "engine/nav/Navigation.h"

#include <utility>

namespace Engine {

NavSurface::NavSurface(std::string agentType) : agentType_(std::move(agentType)) {}

void NavSurface::Build() const {
    Navigation& navigation = Service<Navigation>();
    navigation.Build(navigation.AgentTypeId(agentType_));
}

} // namespace Engine
