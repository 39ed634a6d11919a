#include "viewer/ContactSheet.h"

#include "viewer/Lettering.h"

#include "content/buildings/Grandeur.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Photo.h"
#include "engine/render/Sea.h"
#include "engine/render/Visuals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Engine;

namespace Viewer {
namespace {

constexpr Color kGround = Color::Hex(0xD9E4C4);
/// How far the ground reaches each way, in the model's diagonals: past the corners of every picture, which look far out
/// to the sides above a tall, narrow model, and no sky shows over it.
constexpr float kGroundReach = 16;
constexpr double kFrame = 1.0 / 60;
/// A caption is as large on its picture as a card's name is on the screen.
constexpr float kCaptionEmsPerCell = 1.0F / 12;
constexpr int kCaptionLines = 2;
constexpr float kCaptionMarginsPerCell = 1.0F / 50;
/// A model is framed this much of its height lower than in the middle, so that the top of a tall one stands clear of
/// the caption over it.
constexpr float kBelowCaption = 0.05F;

int CaptionMargin(const SheetOptions& options) {
    return static_cast<int>(std::lround(static_cast<float>(options.cellSize) * kCaptionMarginsPerCell));
}

std::vector<std::string> ExpandKeys(const std::vector<std::string>& patterns) {
    const Assets& assets = Service<Assets>();
    std::vector<std::string> keys;
    for (const std::string& pattern : patterns) {
        const std::string name = pattern.substr(0, pattern.find('#'));
        if (name != pattern && assets.Has<Template>(name)) {
            keys.push_back(pattern);
            continue;
        }
        const auto matches = assets.Has<Template>(pattern) ? std::vector{pattern} : assets.Keys<Template>(pattern);
        if (matches.empty())
            throw AssetError(fmt::format("no template begins with \"{}\"", pattern));
        keys.insert(keys.end(), matches.begin(), matches.end());
    }
    return keys;
}

Bounds Measure(Object& model) {
    Bounds bounds;
    for (const Vec3& point : Visuals::Below(model).Points())
        bounds.Include(point);
    return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

size_t CountTriangles(Object& model) {
    size_t triangles = 0;
    for (const PlacedMesh& placed : Visuals::Below(model).meshes)
        triangles += placed.mesh->TriangleCount();
    return triangles;
}

Object& MakeGround(const Bounds& model, bool onSea) {
    Object& ground = Object::Create("Ground");
    if (onSea) {
        ground.Add<Sea>();
        return ground;
    }
    const Mesh square{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, .indices = {0, 1, 2, 2, 1, 3}};
    ground.Add<MeshRenderer>(std::make_shared<Mesh>(square), MakeMaterial({.tint = kGround})).castsShadow = false;
    const float size = glm::length(model.Size());
    ground.SetPosition({model.Center().x, std::min(model.min.y, 0.0F) - size / 1000, model.Center().z});
    return ground.SetLocalScale(size * kGroundReach);
}

// "name=value", or the name of a trigger.
void SetParameter(Animator& animator, const std::string& parameter) {
    const size_t equals = parameter.find('=');
    if (equals == std::string::npos)
        animator.SetTrigger(parameter);
    else
        animator.SetFloat(parameter.substr(0, equals), std::stof(parameter.substr(equals + 1)));
}

void Animate(Object& model, const std::string& state, const std::vector<std::string>& parameters, float seconds) {
    auto* animator = model.GetInChildren<Animator>();
    if (animator) {
        if (!state.empty())
            animator->Play(state);
        for (const std::string& parameter : parameters)
            SetParameter(*animator, parameter);
    }
    for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame)
        Runtime::Current().Step(kFrame);
    if (animator)
        animator->ApplyPose();
}

/// What is written over a picture: its name, then the state and time that it shows, where the sheet chose them.
std::string Caption(const std::string& name, const std::string& state, float seconds) {
    std::string caption = name;
    for (const std::string& part : {state, seconds > 0 ? fmt::format("{}s", seconds) : std::string()}) {
        if (!part.empty())
            caption += " " + part;
    }
    return caption;
}

void Photograph(const std::string& key, const std::string& state, float seconds, const SheetOptions& options,
                const Lettering& lettering, std::vector<Image>& pictures) {
    // "Models/Constructions/gate_1#2" is the gate dressed for its third level.
    const std::size_t mark = key.find('#');
    Object& model = Instantiate(key.substr(0, mark));
    if (mark != std::string::npos)
        Content::Grandeur::Show(model, std::stoi(key.substr(mark + 1)));
    Animate(model, state, options.parameters, seconds);
    const Bounds bounds = Measure(model);
    fmt::print("{:<44} {:6} triangles  {:5.1f} x {:4.1f} x {:4.1f}\n", key, CountTriangles(model), bounds.Size().x,
               bounds.Size().y, bounds.Size().z);

    Photo photo{.size = glm::ivec2(options.cellSize),
                .pitch = options.pitch,
                .zoom = options.zoom * 0.95F,
                .focus = {0.5F, 0.5F + kBelowCaption}};
    photo.background = Environment{}.horizon;
    photo.scenery = &MakeGround(bounds, options.onSea);
    for (const float yaw : options.yaws) {
        photo.yaw = yaw;
        pictures.push_back(Service<Display>().Photograph(model, photo));
        const std::string name = options.caption ? options.caption(key) : model.Name();
        lettering.Write(pictures.back(), Caption(name, state, seconds), CaptionMargin(options));
    }
    photo.scenery->Destroy();
    model.Destroy();
    Runtime::Current().Step(0);
}

Image LayOut(const std::vector<Image>& pictures, const SheetOptions& options) {
    const int count = static_cast<int>(pictures.size());
    const int columns = options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    Image sheet(columns * options.cellSize, rows * options.cellSize);
    // A cell left over at the end has the sky of the others, and no hole.
    if (!pictures.empty()) {
        const std::array<uint8_t, 4> sky{pictures[0].pixels[0], pictures[0].pixels[1], pictures[0].pixels[2], 255};
        for (size_t pixel = 0; pixel < sheet.pixels.size(); pixel += 4)
            std::copy(sky.begin(), sky.end(), sheet.pixels.begin() + static_cast<std::ptrdiff_t>(pixel));
    }
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % columns * options.cellSize, i / columns * options.cellSize);
    return sheet;
}

} // namespace

Image DrawSheet(const SheetOptions& options) {
    const Lettering lettering(static_cast<float>(options.cellSize) * kCaptionEmsPerCell, kCaptionLines);
    std::vector<Image> pictures;
    for (const std::string& key : ExpandKeys(options.keys)) {
        for (const std::string& state : options.states) {
            for (const float seconds : options.times)
                Photograph(key, state, seconds, options, lettering, pictures);
        }
    }
    return LayOut(pictures, options);
}

} // namespace Viewer
