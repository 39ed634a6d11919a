/*
 * Turns building recipes into templates that the asset service can put up under a given root. A
 * recipe runs once, on the first request for its template, and the meshes made from its models are
 * kept. That request and the later ones then only hang those meshes under the root as named
 * children, so the copies of a building share their meshes while the objects and solids are made
 * anew for each.
 */
#include "content/buildings/Building.h"

#include "content/buildings/Grandeur.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "engine/assets/Assets.h"
#include "engine/render/FadesAsOne.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <utility>

namespace Content::Buildings {

using namespace Engine;

namespace {

struct Finished {
    std::vector<std::pair<std::string, MeshPtr>> parts;
    MeshPtr yard; ///< or none
    std::vector<MeshPtr> grandeur;
    std::vector<Building::Solid> solids;
};

Finished Finish(const BuildingRecipe& recipe) {
    Building building;
    recipe(building);
    Finished finished{.parts = {}, .grandeur = {}, .solids = building.solids};
    for (const auto& [name, part] :
         {std::pair{"Body", &building.body}, std::pair{"Roof", &building.roof}, std::pair{"Crown", &building.crown}}) {
        if (!part->Triangles().empty())
            finished.parts.emplace_back(name, ToMesh(*part));
    }
    if (!building.yard.Triangles().empty())
        finished.yard = ToMesh(building.yard);
    // Unlike the three parts, a tier is kept even when it is empty, so that its index still gives
    // its number.
    for (const Model& tier : building.grandeur)
        finished.grandeur.push_back(ToMesh(tier));
    return finished;
}

void Assemble(Object& root, const Finished& building) {
    // Its parts hide the avatar together: a roof and a frame that each cover a little of her side are one building
    // over a real share of her.
    root.Add<FadesAsOne>();
    for (const auto& [name, mesh] : building.parts)
        root.AddChild(name).Add<MeshRenderer>(mesh);
    // The yard rides on the body, so that the two drop into place as one part.
    if (building.yard)
        (root.Find("Body") ? root.Child("Body") : root).AddChild("Yard").Add<MeshRenderer>(building.yard);
    // Tiers are named from 1, so grandeur[0] becomes "Grandeur1". Grandeur::Show counts up from
    // there and stops at the first name it cannot find, so the names must run without a gap.
    for (std::size_t tier = 0; tier < building.grandeur.size(); ++tier) {
        Object& dressing = root.AddChild(Grandeur::TierName(static_cast<int>(tier) + 1));
        dressing.Add<MeshRenderer>(building.grandeur[tier]);
        dressing.SetActive(false);
    }
    // A post takes half of size.x as its radius. A box is placed by its middle, so a foot at y
    // 0.65 with a height of 3.3 puts it at y 2.3.
    for (const Building::Solid& solid : building.solids) {
        if (solid.round)
            AddSolidPost(root.Child("Body"), "Solid", solid.foot, solid.size.x / 2, solid.size.y);
        else
            AddSolidBox(root.Child("Body"), "Solid", solid.foot + kUp * solid.size.y / 2.0f, solid.size)
                .SetLocalEuler(kUp * solid.turn);
    }
}

} // namespace

void AddBuildingTemplate(const std::string& key, BuildingRecipe recipe) {
    // Held through a shared pointer so that copies of the callback fill and read one result, which
    // a captured value could not do.
    const auto finished = std::make_shared<std::optional<Finished>>();
    Service<Assets>().AddTemplate(key, [finished, recipe = std::move(recipe)](Object& root) {
        if (!*finished)
            *finished = Finish(recipe);
        Assemble(root, **finished);
    });
}

void AddBuilding(const std::string& name, BuildingRecipe recipe) {
    AddBuildingTemplate("Models/Constructions/" + name, std::move(recipe));
}

} // namespace Content::Buildings
