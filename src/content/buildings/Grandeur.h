#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Content {

/// Dressing that a gate or a wharf gains with its level: each tier is a child of the model named "Grandeur1",
/// "Grandeur2" ..., hidden until the level reaches it, so that every upgrade looks plainly grander than the last.
class Grandeur : public Engine::Component {
public:
    static std::string TierName(int tier);
    /// Shows the first `tiers` tiers under `model` and hides the others.
    static void Show(const Engine::Object& model, int tiers);

    /// How many tiers stand at the building's current level.
    std::function<int()> tiers;

    void Start() override;
    void Update() override;

private:
    void Refresh();

    double nextLook_ = 0;
    int shown_ = -1;
};

} // namespace Content
