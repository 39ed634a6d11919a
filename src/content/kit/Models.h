#pragma once

#include "content/kit/Model.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <string>

namespace Engine {
class MeshRenderer;
class Object;
} // namespace Engine

// From a model to the scene. A model is built the first time its key is asked for; from then on its mesh is shared.
namespace Content {

using ModelRecipe = std::function<Model()>;

/// A mesh of its own, for a model that is made only once.
Engine::MeshPtr ToMesh(const Model& model);

Engine::MeshPtr SharedMesh(const std::string& key, const ModelRecipe& recipe);

/// Makes `object` show the model, in one draw. Each joint becomes an object of its name below `object`; what is on no
/// joint follows `object` itself.
Engine::MeshRenderer& AttachModel(Engine::Object& object, const std::string& key, const ModelRecipe& recipe);

/// Registers a template that is nothing but the model.
void AddModelTemplate(const std::string& key, ModelRecipe recipe);

/// Draws a figure that walks the park, as it is now, over the guide's chevrons, which lie on the ground under it and
/// are drawn over everything else: the avatar, and the visitors and dinosaurs that cross the way she is led.
void StandOverMarks(Engine::Object& figure);

} // namespace Content
