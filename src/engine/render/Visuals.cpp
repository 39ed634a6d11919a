/*
 * Gathers from the scene what is to be drawn. `Viewers::InWorld` walks the active roots and
 * collects the running cameras and overlays along with the components that cameras may draw.
 * `Visuals::InWorld` then takes that scenery for one view and filters it by layer, and meshes and
 * drawables by the frustum as well. `Visuals::Below` walks a single subtree without any culling.
 * Both fill their lists through a `Gatherer`, which treats each component by its role.
 */
#include "engine/render/Visuals.h"

#include "engine/core/StableSort.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Sea.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kLimbReach = 0.3F; // how far a figure may reach out of its rest pose, as a share of its size

enum class Role { None, Mesh, Jointed, Drawable, Overlay, Camera, Sea, Shore };

// A jointed renderer is also a `MeshRenderer`, so it must be tested first or it would be drawn
// unposed.
Role FindRole(const Component* component) {
    return dynamic_cast<const JointedRenderer*>(component) ? Role::Jointed
           : dynamic_cast<const MeshRenderer*>(component)  ? Role::Mesh
           : dynamic_cast<const Drawable*>(component)      ? Role::Drawable
           : dynamic_cast<const Overlay*>(component)       ? Role::Overlay
           : dynamic_cast<const Camera*>(component)        ? Role::Camera
           : dynamic_cast<const Sea*>(component)           ? Role::Sea
           : dynamic_cast<const Shore*>(component)         ? Role::Shore
                                                           : Role::None;
}

// Remembered by type: the casts are too slow to repeat for every component in every frame, and so is a hashed
// look-up, since the scene is walked twice a frame. A small table indexed by the type's address answers nearly all.
Role RoleOf(const Component& component) {
    struct Remembered {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    constexpr size_t kRecentTypes = 256; // a power of two, well above the number of kinds of component
    // Both tables outlive the call and have no lock, so the scene must be walked on one thread.
    static std::array<Remembered, kRecentTypes> recent;
    static std::unordered_map<const std::type_info*, Role> roles;

    const std::type_info* type = &typeid(component);
    // The low three bits of the address are dropped, since alignment leaves little difference in
    // them. Two types that land on one slot overwrite each other there and fall back to the map.
    Remembered& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 3) % kRecentTypes];
    if (slot.type == type)
        return slot.role;
    const auto [entry, isNew] = roles.try_emplace(type);
    if (isNew)
        entry->second = FindRole(&component);
    slot = {type, entry->second};
    return entry->second;
}

// Walks the scene. Without a view it keeps everything.
class Gatherer {
public:
    Gatherer() = default;
    Gatherer(const View& view, uint32_t mask)
        : frustum_(view.worldToClip), towardSun_(view.environment.towardSun), mask_(mask) {}

    // Only the children are tested for being switched on, not the object itself, which lets
    // `Below` start at an inactive root.
    void Visit(const Object& object) {
        for (const auto& component : object.Components()) {
            if (component->IsEnabled())
                Consider(*component);
        }
        for (const Object* child : object.Children()) {
            if (child->IsActiveSelf())
                Visit(*child);
        }
    }

    // One that was found switched on by an earlier walk, in the order of the scene.
    void Consider(Component& component) {
        // Layer n is bit n of the mask: 0b101 lets layers 0 and 2 through.
        if ((mask_ >> component.GetObject().Layer() & 1) != 0)
            Add(component);
    }

    Visuals visuals;

private:
    void Add(Component& component) {
        switch (const Role role = RoleOf(component)) {
        case Role::Mesh:
        case Role::Jointed:
            return AddMesh(static_cast<MeshRenderer&>(component), role == Role::Jointed);
        case Role::Drawable:
            return AddDrawable(static_cast<Drawable&>(component));
        case Role::Shore:
            return AddShore(static_cast<const Shore&>(component));
        case Role::Sea:
            // With several seas, the last one visited wins, and its level with it.
            visuals.sea = &static_cast<const Sea&>(component);
            visuals.seaLevel = component.GetObject().Position().y;
            return;
        default:
            return;
        }
    }

    void AddMesh(MeshRenderer& renderer, bool jointed) {
        if (!renderer.mesh || renderer.mesh->indices.empty() || renderer.materials.empty())
            return;
        PlacedMesh placed{renderer.mesh, renderer.materials, renderer.GetObject().WorldMatrix()};
        placed.source = &renderer;
        placed.bounds = renderer.LocalBounds().Transformed(placed.matrix);
        const MaterialPtr& material = renderer.materials.front();
        // Only the first material decides, and a null one counts as solid.
        placed.castsShadow = renderer.castsShadow && !(material && material->translucent);
        placed.standsOverMarks = renderer.standsOverMarks;
        placed.liesUnderFigures = renderer.liesUnderFigures;
        if (jointed) {
            // The rest box is widened first, so that a figure out of sight is dropped before its
            // pose is worked out. A box with a diagonal of 2 grows by 0.6 on every side.
            const float reach = glm::length(placed.bounds.Size()) * kLimbReach;
            if (!MaySeeShadow({placed.bounds.min - reach, placed.bounds.max + reach}))
                return;
            const auto& figure = static_cast<const JointedRenderer&>(renderer);
            figure.AppendPose(placed.pose);
            // An empty pose leaves the rest box and `matrix` in force.
            if (!placed.pose.empty())
                placed.bounds = figure.PosedBounds(placed.pose);
        }
        placed.inView = MaySee(placed.bounds);
        placed.shadowInView = placed.inView || MaySeeShadow(placed.bounds);
        // A caster is kept even when its shadow is out of view too, so users of the list must read
        // the flags.
        if (placed.inView || placed.castsShadow)
            visuals.meshes.push_back(std::move(placed));
    }

    void AddDrawable(Drawable& drawable) {
        const Vec3 center = drawable.GetObject().Position();
        if (drawable.IsRunning() && MaySee({center - drawable.cullRadius, center + drawable.cullRadius}))
            visuals.drawables.push_back(&drawable);
    }

    void AddShore(const Shore& shore) {
        for (const Rect& land : shore.land) {
            // The rectangle's y is the local z. A turned shore yields the upright box around the
            // turned rectangle. Land is not culled by the view, so it stays the same while a
            // camera moves, and a shore map made from it can be reused.
            const Bounds placed = Bounds{{land.min.x, 0, land.min.y}, {land.max.x, 0, land.max.y}}.Transformed(
                shore.GetObject().WorldMatrix());
            visuals.land.push_back({{placed.min.x, placed.min.z}, {placed.max.x, placed.max.z}});
        }
    }

    bool MaySee(const Bounds& bounds) const { return !frustum_ || frustum_->MaySee(bounds); }

    // The box, or the ground that its shadow can fall on.
    bool MaySeeShadow(const Bounds& bounds) const {
        // The box is swept away from the sun until its top reaches height 0. With the sun toward
        // (0.6, 0.8, 0) and a top at 4, the factor is 5 and the sweep (-3, -4, 0). A box wholly
        // below 0 is not swept. The sun must stand above the horizon, as its y is the divisor.
        return !frustum_ || frustum_->MaySee(bounds, -towardSun_ * (std::max(bounds.max.y, 0.0F) / towardSun_.y));
    }

    // Empty when there is no view, and then every test passes.
    std::optional<Frustum> frustum_;
    Vec3 towardSun_ = kUp;
    uint32_t mask_ = ~0U;
};

bool IsScenery(Role role) {
    return role != Role::None && role != Role::Overlay && role != Role::Camera;
}

// One walk finds both the viewers, on active objects, and what cameras may draw: what is switched on and not at or
// below an overlay. The two can part where an object is held back from the scene while its parent is active.
void FindViewers(const Object& object, bool isViewed, bool isScenery, Viewers& viewers) {
    isViewed = isViewed && object.IsActive();
    const auto& components = object.Components();
    // An overlay keeps its object and all below it out of the scenery, even when the overlay
    // itself is switched off.
    isScenery =
        isScenery && std::ranges::none_of(components, [](const auto& c) { return RoleOf(*c) == Role::Overlay; });
    if (!isViewed && !isScenery)
        return;
    for (const auto& component : components) {
        const Role role = RoleOf(*component);
        if (isViewed && role == Role::Camera && component->IsRunning())
            viewers.cameras.push_back(static_cast<Camera*>(component.get()));
        else if (isViewed && role == Role::Overlay && component->IsRunning())
            viewers.overlays.push_back(static_cast<Overlay*>(component.get()));
        else if (isScenery && IsScenery(role) && component->IsEnabled())
            viewers.scenery.push_back(component.get());
    }
    // Only the scenery flag follows `IsActiveSelf`. A child that is switched off is still entered
    // while its parent is viewed, and its own `IsActive` decides there.
    for (const Object* child : object.Children())
        FindViewers(*child, isViewed, isScenery && child->IsActiveSelf(), viewers);
}

} // namespace

Visuals Visuals::InWorld(const View& view, uint32_t mask, std::span<Component* const> scenery) {
    Gatherer gatherer(view, mask);
    for (Component* component : scenery)
        gatherer.Consider(*component);
    // Within one sorting order the farthest come first, so that nearer ones blend over them:
    // distances of 10 and 3 give keys of -10 and -3. Ties keep the order of the scenery.
    StableSortBy(gatherer.visuals.drawables, [&](const Drawable* drawable) {
        return std::pair(drawable->sortingOrder, -glm::distance(drawable->GetObject().Position(), view.eye));
    });
    // A member is not moved on return by itself; without the move the lists would be copied.
    return std::move(gatherer.visuals);
}

Visuals Visuals::Below(Object& root) {
    Gatherer gatherer;
    gatherer.Visit(root);
    // There is no eye here, so distance plays no part.
    StableSortBy(gatherer.visuals.drawables, &Drawable::sortingOrder);
    return std::move(gatherer.visuals);
}

std::vector<Vec3> Visuals::Points() const {
    std::vector<Vec3> points;
    for (const PlacedMesh& placed : meshes) {
        const Mesh& mesh = *placed.mesh;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // A joint's matrix leads straight to the world. Vertices with no joint, or with one
            // past the end of the pose, use `placed.matrix`.
            const bool posed = i < mesh.joints.size() && mesh.joints[i] < placed.pose.size();
            points.emplace_back((posed ? placed.pose[mesh.joints[i]] : placed.matrix) * Vec4(mesh.positions[i], 1));
        }
    }
    return points;
}

Viewers Viewers::InWorld() {
    Viewers viewers;
    for (const Object* root : Service<World>().Roots()) {
        // For scenery, `FindViewers` tests only the children for being switched on, so the roots
        // are tested here.
        if (root->IsActive())
            FindViewers(*root, true, true, viewers);
    }
    StableSortBy(viewers.cameras, &Camera::depth);
    StableSortBy(viewers.overlays, &Overlay::StackingKey);
    return viewers;
}

} // namespace Engine
