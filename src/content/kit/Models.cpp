/*
 * Turns a model recipe into what the scene can draw. A recipe's result is kept in the asset store
 * under its key, as one mesh with its joint list, so later requests for that key get the same mesh
 * and their recipe is not run. Attaching then picks a plain renderer, or a jointed one with a
 * child object for each joint. Corners, joint objects and the renderer agree through one
 * numbering, in which slot 0 is the object itself.
 */
#include "content/kit/Models.h"

#include "engine/assets/Assets.h"
#include "engine/render/JointedRenderer.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace Content {

using namespace Engine;

namespace {

struct BuiltModel {
    MeshPtr mesh;
    std::vector<Model::JointInfo> joints;
};

std::shared_ptr<BuiltModel> Built(const std::string& key, const ModelRecipe& recipe) {
    Assets& assets = Service<Assets>();
    if (!assets.Has<BuiltModel>(key)) {
        const Model model = recipe();
        assets.Add<BuiltModel>(
            key, [built = std::make_shared<BuiltModel>(BuiltModel{ToMesh(model), model.Joints()})] { return built; });
    }
    return assets.Load<BuiltModel>(key);
}

/// The renderer's joint list starts with the object itself, which carries the corners that are on no joint.
constexpr int Slot(int joint) {
    // kNoJoint lands on slot 0, and joint 0 must land on slot 1, right behind the object.
    return joint - Model::kNoJoint;
}

} // namespace

MeshPtr ToMesh(const Model& model) {
    // The cosine of about 0.8 degrees: corners whose normals differ by more stay apart, which
    // keeps the edges hard.
    constexpr float kCoplanar = 0.9999f;
    constexpr std::size_t kLookBack = 6;
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::uint8_t> slots;
    // The triangles of one face follow each other, so a short look back finds the corners that they share.
    const auto vertexFor = [&](const Model::Corner& corner, Vec3 normal, Color color) {
        const std::size_t count = mesh->positions.size();
        // Taking the smaller number keeps the unsigned subtraction from wrapping: with 4 vertices
        // the search starts at 0, with 10 at 4.
        for (std::size_t i = count - std::min(count, kLookBack); i < count; ++i) {
            if (mesh->positions[i] == corner.position && mesh->colors[i] == color && slots[i] == Slot(corner.joint) &&
                glm::dot(mesh->normals[i], normal) > kCoplanar) {
                return i;
            }
        }
        mesh->positions.push_back(corner.position);
        mesh->normals.push_back(normal);
        mesh->colors.push_back(color);
        // A slot has to fit in one byte, so a model may have at most 255 joints besides the
        // object.
        slots.push_back(static_cast<std::uint8_t>(Slot(corner.joint)));
        return count;
    };
    for (const Model::Triangle& triangle : model.Triangles()) {
        const Vec3 normal = triangle.Normal();
        for (const Model::Corner& corner : triangle.corners) {
            mesh->indices.push_back(static_cast<std::uint32_t>(vertexFor(corner, normal, triangle.color)));
        }
    }
    if (!model.Joints().empty()) {
        mesh->joints = std::move(slots);
    }
    return mesh;
}

MeshPtr SharedMesh(const std::string& key, const ModelRecipe& recipe) {
    return Built(key, recipe)->mesh;
}

MeshRenderer& AttachModel(Object& object, const std::string& key, const ModelRecipe& recipe) {
    const auto built = Built(key, recipe);
    if (built->joints.empty()) {
        return object.Add<MeshRenderer>(built->mesh);
    }
    std::vector<Ref<Object>> joints{object};
    for (const Model::JointInfo& joint : built->joints) {
        // Pivots are given in the model's space, but a child is placed relative to its parent: a
        // pivot at y = 3 under one at y = 2 gives an offset of 1.
        const Vec3 parentPivot = joint.parent == Model::kNoJoint ? Vec3(0) : built->joints[joint.parent].pivot;
        // The parent's object is looked up in the list being filled, so a parent has to come
        // before its children in the model's joints.
        joints.emplace_back(joints[Slot(joint.parent)]->AddChild(joint.name, joint.pivot - parentPivot));
    }
    auto& renderer = object.Add<JointedRenderer>(built->mesh);
    renderer.Bind(std::move(joints));
    return renderer;
}

void StandOverMarks(Object& figure) {
    for (MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>())
        renderer->standsOverMarks = true;
}

void AddModelTemplate(const std::string& key, ModelRecipe recipe) {
    Service<Assets>().AddTemplate(key,
                                  [key, recipe = std::move(recipe)](Object& root) { AttachModel(root, key, recipe); });
}

} // namespace Content
