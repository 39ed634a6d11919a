#pragma once

#include "engine/core/Ref.h"
#include "engine/nav/NavAgentType.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Crowd;
class NavAgent;
class NavFloor;
class NavMesh;

// The navigation of the running game: Service<Navigation>(). It keeps a mesh and a crowd for each kind of walker. The
// crowds move twenty times a second, and their agents are shown smoothly in between.
class Navigation {
public:
    Navigation();
    ~Navigation();

    // Returns the new type's id. The first type has the id 0, which agents have unless told otherwise.
    int AddAgentType(NavAgentType type);
    // 0 when no type has the name.
    int AgentTypeId(std::string_view name) const;

    // Bakes the active floors of a type; its agents walk on. Returns how many tiles changed.
    int Build(int agentType);
    const NavMesh& Mesh(int agentType) const;

private:
    friend class NavAgent;
    friend class NavFloor;
    struct Kind;

    Crowd& CrowdOf(int agentType);
    void Update();
    void StepCrowds();

    std::vector<std::unique_ptr<Kind>> kinds_;
    std::vector<Ref<NavFloor>> floors_;
    std::vector<NavAgent*> agents_;
    float sinceStep_ = 0.0f;
};

} // namespace Engine
