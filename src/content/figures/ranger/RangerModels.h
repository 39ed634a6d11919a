#pragma once

#include "content/kit/AnimatedModels.h"

namespace Engine {
class Assets;
}

namespace Content::Figures {

/// "Models/Avatar": the ranger, with the hidden children "Shovel" and "Fodder".
/// "Models/Costume", "Models/CostumeSenior": the ranger in a dinosaur suit; the animator reads "Forward".
/// "Models/BalanceCar": the animator reads "IsMoving".
void RegisterRanger(Engine::Assets& assets);

Model Ranger();
Model Costume();
Model SeniorCostume();
Model BalanceCar(Color paint, Color trim);
/// The balance car in the park's own colours.
Model HireCar();

/// The joints and the face, which the ranger keeps in a costume.
void AddRangerSkeleton(Model& model);
void AddRangerFace(Model& model);

Motion RangerMotion();
Motion CostumeMotion();
Motion BalanceCarMotion();

} // namespace Content::Figures
