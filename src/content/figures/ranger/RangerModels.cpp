/*
 * Registers the avatar, the costumes and the balance car with their motions, and hangs two hidden
 * tools on the avatar's grip joints once its model is attached.
 */
#include "content/figures/ranger/RangerModels.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace Content::Figures {

using namespace Engine;

namespace {

void GiveTool(Object& ranger, const std::string& name, std::string_view joint) {
    // The joint must exist in the ranger's model, since the search result is used directly.
    Object& holder = ranger.FindDescendant(joint)->AddChild(name).SetActive(false);
    Instantiate("Props/" + name, &holder);
}

} // namespace

void RegisterRanger(Assets& assets) {
    assets.AddTemplate("Models/Avatar", [](Object& root) {
        AttachAnimatedModel(root, "Models/Avatar", Ranger, RangerMotion());
        GiveTool(root, "Shovel", "ShovelGrip");
        GiveTool(root, "Fodder", "PailGrip");
    });
    AddAnimatedTemplate("Models/Costume", Costume, CostumeMotion());
    AddAnimatedTemplate("Models/CostumeSenior", SeniorCostume, CostumeMotion());
    AddAnimatedTemplate("Models/BalanceCar", HireCar, BalanceCarMotion());
}

} // namespace Content::Figures
