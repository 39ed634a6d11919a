#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// A handle by which a part of the scene has the navigation mesh of one kind of walker brought up to date.
class NavSurface : public Component {
public:
    explicit NavSurface(std::string agentType);

    // Bakes every active floor of that kind, at once. Only the tiles that changed cost anything.
    void Build() const;

private:
    std::string agentType_;
};

} // namespace Engine
