/*
 * Runs the registration of each group of figures in turn, handing the shared assets to the three
 * that take them.
 */
#include "content/figures/Figures.h"

#include "content/figures/craft/Craft.h"
#include "content/figures/props/PickUps.h"
#include "content/figures/ranger/RangerModels.h"
#include "content/figures/visitors/VisitorModels.h"

namespace Content {

void RegisterFigures(Engine::Assets& assets) {
    Figures::RegisterRanger(assets);
    Figures::RegisterVisitors(assets);
    Figures::RegisterCraft(assets);
    Figures::RegisterDropProps();
    Figures::RegisterRubbish();
}

} // namespace Content
