/*
 * Turns each row of the building table into a template, and builds the building's objects from the
 * row when that template is run. The common parts come first: the price board, the models, a solid
 * box where the models bring no collider, and the doorstep mat. The hooks then receive those parts
 * together with the function volumes. What depends on the finished parts, such as keeping the
 * doorstep in sight, follows the hooks.
 */
#include "content/world/BuildingTemplates.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/Tags.h"
#include "app/storage/StaticTable.h"
#include "content/facilities/CardPlacement.h"
#include "content/island/IslandPlan.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "content/world/BuildingRecords.h"
#include "content/world/DoorstepReach.h"
#include "content/world/ParkHooks.h"
#include "content/world/PriceBoards.h"
#include "content/world/PriceTagMotion.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

using Keys = ConstructionItemPresenter::Keys;

// Caps only the mat: a volume of radius 2 keeps its size, while its mat is drawn at 1.6.
constexpr float kLargestDoorstep = 1.6f;
constexpr float kBulkHeight = 6;
constexpr float kBulkInset = 0.5f; // from the edge of the plot

Object& AddPosed(Object& parent, std::string name, const PiecePose& pose) {
    return parent.AddChild(std::move(name), pose.position).SetLocalRotation(pose.rotation);
}

void AddModel(Object& container, const MetaDataBuildingObjModel& piece) {
    // The pose is set after the model has its parent, so it counts from the container.
    Object& model = Instantiate(kBuildingModels + piece.objID, &container);
    model.SetLocalPosition(piece.pose.position).SetLocalRotation(piece.pose.rotation);
}

/// People walk into or through these, so they fill no plot.
bool IsOpenToWalkers(FunctionType type) {
    return type == FunctionType::Wharf || type == FunctionType::TicketGate || type == FunctionType::LandingField;
}

/// Makes the plot that the building stands on solid.
void AddBulk(Object& container, Vec3 position) {
    for (const Island::GroundPlan& ground : Service<Island::IslandPlan>().Grounds()) {
        for (const Rect& plot : ground.plots) {
            // Plots are laid out from their ground's origin, so the building's position is brought
            // into that space first. A position outside the plots adds no box.
            if (!plot.Contains(Island::XZ(position - ground.Origin())))
                continue;
            const Vec2 size = plot.Expanded(-kBulkInset).Size();
            // The box is centred on the container and raised by half its height, so it fills from
            // 0 to 6 above the floor. A plot of 10 by 8 gives a box of 9 by 7.
            AddSolidBox(container, "Bulk", kUp * kBulkHeight / 2.0f, {size.x, kBulkHeight, size.y});
        }
    }
}

Object* AddFunctionVolume(Object& functions, std::string name, std::string_view tag,
                          const std::optional<FuncTriggerObjModel>& piece) {
    if (!piece)
        return nullptr;
    // Capsules stand upright, so one that lies along another axis is turned as a whole.
    using Axis = FuncTriggerObjModel::Axis;
    // A quarter turn about X lays the upright capsule along Z, and one about Z lays it along X.
    // Along Y nothing turns.
    const Quat lie =
        Euler(piece->colliderDirection == Axis::Z ? 90 : 0, 0, piece->colliderDirection == Axis::X ? 90 : 0);
    // `lie` stands on the right, so the capsule is laid down first and the piece's own rotation
    // then turns the result.
    Object& volume = AddPosed(functions, std::move(name), {piece->pose.position, piece->pose.rotation * lie});
    // The collider's centre is read in the turned object's space, so `lie` is undone on it.
    // Without that, a centre one unit up would end up one unit to the side on a lying capsule.
    volume.SetTag(tag)
        .SetLayer(Layers::kVolume)
        .Add<Collider>(CapsuleShape{piece->colliderRadius, piece->colliderHeight},
                       glm::inverse(lie) * piece->colliderCenter, Collider::Kind::Trigger);
    return &volume;
}

/// A round mat with two shoe prints.
Model MatModel() {
    constexpr int kMatSides = 20;
    Model model;
    // The radius is 1 so that `AddDoorstep` can use the wanted radius as the scale. Each layer is
    // a little taller than the one beneath, 0.13, 0.15 and then 0.18, so it shows on top, and the
    // green leaves a white rim 0.14 wide.
    model.Cylinder(1, 0.13f, Palette::White, kMatSides);
    model.Cylinder(0.86f, 0.15f, Palette::Green, kMatSides);
    model
        .Group([&] {
            // The sole starts at 0.2 - 0.19 * 1.65, about -0.11, and the heel ends at -0.37 + 0.15
            // = -0.22, which leaves a gap between them.
            model.Cylinder(0.19f, 0.18f, Palette::White, 10).Scale(1, 1, 1.65f).At(0, 0, 0.2f);
            model.Cylinder(0.15f, 0.18f, Palette::White, 10).At(0, 0, -0.37f);
        })
        .Turn(0, 10, 0)
        .At(0.28f, 0, 0)
        .Mirror();
    return model;
}

/// The volume that the avatar stands in to use the building. An upright capsule lies down along the camera's way
/// instead, as wide as it was, so that it can reach south toward where the avatar is drawn on the doorstep.
Object* AddDoorstepVolume(Object& functions, const std::optional<FuncTriggerObjModel>& piece) {
    // A capsule that already lies down, or a missing one, gets no `DoorstepReach` and keeps the
    // shape from its row.
    if (!piece || piece->colliderDirection != FuncTriggerObjModel::Axis::Y)
        return AddFunctionVolume(functions, Keys::INTERACTION_TRIGGER, TWConstant::CONS_INTERACTION_TRIGGER, piece);
    FuncTriggerObjModel lying = *piece;
    lying.colliderDirection = FuncTriggerObjModel::Axis::Z;
    // Not null, since `lying` always holds a piece. The collider starts with the row's height, and
    // `DoorstepReach` reshapes it when it starts.
    Object* volume =
        AddFunctionVolume(functions, Keys::INTERACTION_TRIGGER, TWConstant::CONS_INTERACTION_TRIGGER, lying);
    // Both forms are given in the lying object's space, so this must stay the inverse of the turn
    // made for `Axis::Z`.
    const Quat fromLying = glm::inverse(Euler(90, 0, 0)); // as AddFunctionVolume turns it
    const float radius = piece->colliderRadius;
    // The longer form grows southward only: its centre moves by half of what its length gains.
    // With a radius of 1 and a reach of 0.5, it is 2.5 long and centred at -0.25, so it runs from
    // -1.5 to 1, and the north end stays where the drawn form has it.
    volume->Add<DoorstepReach>(
        DoorstepReach::Form{CapsuleShape{radius, 2 * radius}, fromLying * piece->colliderCenter},
        DoorstepReach::Form{CapsuleShape{radius, 2 * radius + kDrawnReach},
                            fromLying * (piece->colliderCenter - kForward * (kDrawnReach / 2.0f))});
    return volume;
}

void BuildBuilding(Object& root, const ConstructionItemModel& item, const MetaDataBuildingModel& plan) {
    root.Add<ConstructionItemPresenter>();
    root.Add<WholeWhileArriving>();
    AddBuildingBoard(AddPosed(root, Keys::TRIGGER_CONTAINER, plan.trigger));

    Object& container = root.AddChild(Keys::CONSTRUCTION_CONTAINER);
    for (const MetaDataBuildingObjModel& piece : plan.buildingChildren)
        AddModel(container, piece);

    Object& functions = root.AddChild(Keys::CONS_FUNC_TRIGGER_CONTAINER);
    // Comes after the models, because the container's first child is handed to the hooks as the
    // building's model. Models with a collider of their own need no box.
    if (!IsOpenToWalkers(item.Type()) && !container.GetInChildren<Collider>())
        AddBulk(container, item.MetaData.Position.Position());
    Object* doorstep = nullptr;
    // The mat lies flat on the floor beneath the volume, whatever height the volume has.
    if (const auto& volume = plan.interactionTriggerObjModel)
        doorstep = &AddDoorstep(functions, Flat(volume->pose.position), volume->colliderRadius);
    // The volumes are made while this is filled in, so they exist before the first hook runs. The
    // container must have a child by now.
    RunHooks(BuildingParts{
        .item = item,
        .root = root,
        .container = container,
        .model = *container.Children().at(0),
        .functions = functions,
        .interactionTrigger = AddDoorstepVolume(functions, plan.interactionTriggerObjModel),
        .infoTrigger =
            AddFunctionVolume(functions, "InfoTrigger", TWConstant::CONS_INFO_TRIGGER, plan.infoTriggerObjModel),
        .billboard = plan.consBillboardObjModel
                         ? &AddPosed(functions, "ConsBillboard", plan.consBillboardObjModel->pose)
                         : nullptr,
    });
    if (doorstep)
        KeepDoorstepInSight(root, *doorstep);
    // One with a card of its own is a building that the cards beside it leave in sight.
    if (plan.consBillboardObjModel)
        container.Add<BuildingBody>();
}

} // namespace

Object& AddDoorstep(Object& parent, Vec3 position, float radius) {
    const float shown = std::min(radius, kLargestDoorstep);
    // Only the width and depth are scaled, so a small mat is as thick as a large one.
    Object& mat = parent.AddChild("Doorstep", position).SetLocalScale({shown, 1, shown});
    AttachModel(mat, "Doorstep", MatModel).castsShadow = false;
    mat.Add<DoorstepMat>();
    mat.Add<KeptFromTags>();
    return mat;
}

void RegisterBuildingTemplates(Assets& assets) {
    for (const auto& [id, plan] : LoadTable<MetaDataBuildingModel>("Data/BuildingItems")) {
        // The row is copied into the template, which may be built long after the loaded table has
        // gone.
        assets.AddTemplate("Prefabs/ConstructionsNew/" + id, [id, plan](Object& root) {
            // Looked up when the template is built, not when it is registered, so the manager must
            // hold a model for the id by then.
            BuildBuilding(root, Park().constructionManager->ConstructionItemModels().at(id), plan);
        });
    }
}

} // namespace Content
