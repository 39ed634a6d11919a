/*
 * Moves the crowds in fixed steps inside frames of varying length. Each navigation phase first
 * lets the agents catch up with their objects, then takes as many whole steps as the gathered time
 * holds, and last shows the agents at the fraction left over. An id is an index into kinds_, and
 * AddAgentType only appends, so earlier ids stay valid.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMesh.h"

#include <utility>

namespace Engine {
namespace {

constexpr float kStepSeconds = 0.05f;

} // namespace

struct Navigation::Kind {
    explicit Kind(NavAgentType measures) : type(std::move(measures)), mesh(type) {}

    // Declared before the mesh, whose constructor reads it. The crowd comes last, so it is
    // destroyed before the mesh it was made from.
    NavAgentType type;
    NavMesh mesh;
    std::unique_ptr<Crowd> crowd; // made for the first agent: a crowd takes megabytes
};

Navigation::Navigation() {
    Runtime::Current().On(Phase::Navigation, [this] { Update(); });
}

Navigation::~Navigation() = default;

int Navigation::AddAgentType(NavAgentType type) {
    kinds_.push_back(std::make_unique<Kind>(std::move(type)));
    return static_cast<int>(kinds_.size()) - 1;
}

int Navigation::AgentTypeId(std::string_view name) const {
    for (std::size_t id = 0; id < kinds_.size(); ++id) {
        if (kinds_[id]->type.name == name) {
            return static_cast<int>(id);
        }
    }
    return 0;
}

// An id that no type has, 0 included while there are no types, throws from at().
int Navigation::Build(int agentType) {
    Kind& kind = *kinds_.at(agentType);
    std::erase_if(floors_, [](const Ref<NavFloor>& floor) { return !floor; });
    std::vector<Vec3> triangles;
    for (const Ref<NavFloor>& floor : floors_) {
        if (floor->IsRunning() && floor->AgentType() == kind.type.name) {
            floor->AppendWorldTriangles(triangles);
        }
    }
    const int changed = kind.mesh.Rebuild(triangles);
    for (NavAgent* agent : agents_) {
        if (changed > 0 && agent->AgentType() == agentType) {
            agent->Rejoin();
        }
    }
    return changed;
}

const NavMesh& Navigation::Mesh(int agentType) const {
    return kinds_.at(agentType)->mesh;
}

Crowd& Navigation::CrowdOf(int agentType) {
    Kind& kind = *kinds_.at(agentType);
    if (!kind.crowd) {
        kind.crowd = std::make_unique<Crowd>(kind.mesh);
    }
    return *kind.crowd;
}

void Navigation::Update() {
    const float seconds = Time::Delta();
    for (NavAgent* agent : agents_) {
        agent->CatchUpWithObject();
    }
    // With 0.03 s left over and a frame of 0.08 s, two steps run and 0.01 s is kept, so the agents
    // are shown a fifth of the way into the next step.
    for (sinceStep_ += seconds; sinceStep_ >= kStepSeconds; sinceStep_ -= kStepSeconds) {
        StepCrowds();
    }
    for (NavAgent* agent : agents_) {
        agent->Show(sinceStep_ / kStepSeconds, seconds);
    }
}

void Navigation::StepCrowds() {
    for (NavAgent* agent : agents_) {
        agent->BeforeStep(kStepSeconds);
    }
    for (const auto& kind : kinds_) {
        if (kind->crowd) {
            kind->crowd->Step(kStepSeconds);
        }
    }
    for (NavAgent* agent : agents_) {
        agent->AfterStep(kStepSeconds);
    }
}

} // namespace Engine
