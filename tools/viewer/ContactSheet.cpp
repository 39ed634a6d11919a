#include "viewer/ContactSheet.h"

#include "content/buildings/Grandeur.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Photo.h"
#include "engine/render/Sea.h"
#include "engine/render/Visuals.h"

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Engine;

namespace Viewer {
namespace {

constexpr Color kGround = Color::Hex(0xD9E4C4);
constexpr double kFrame = 1.0 / 60;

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
    return ground.SetLocalScale(size * 4);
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

/// The little font has only plain letters, so an accented one loses its accent and any other is left out.
std::string Plain(std::string_view text) {
    constexpr std::string_view kAccented[] = {"àáâäå", "çć", "èéêë", "ìíîï", "ñ", "òóôöø", "ùúûü"};
    constexpr std::string_view kBare = "aceinou";
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view letter = text.substr(at, length);
        at += length;
        if (length == 1) {
            plain += letter;
            continue;
        }
        for (size_t family = 0; family < kBare.size(); ++family) {
            if (kAccented[family].find(letter) != std::string_view::npos)
                plain += kBare[family];
        }
    }
    return plain;
}

void Label(Image& picture, std::string text) {
    struct Corner {
        Vec3 position;
        uint32_t color;
    };
    constexpr int kMargin = 4;
    std::vector<std::array<Corner, 4>> quads(text.size() * 16);
    quads.resize(stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), std::span(quads).size_bytes()));
    const int scale = stb_easy_font_width(text.data()) * 2 < picture.width ? 2 : 1;
    for (const auto& quad : quads) {
        const glm::ivec2 corner = glm::ivec2(quad[0].position) * scale + kMargin;
        const glm::ivec2 size = glm::ivec2(quad[2].position - quad[0].position) * scale;
        Image stroke(size.x, size.y);
        for (size_t alpha = 3; alpha < stroke.pixels.size(); alpha += 4)
            stroke.pixels[alpha] = 255;
        picture.Paste(stroke, corner.x, corner.y);
    }
}

void Photograph(const std::string& key, const std::string& state, float seconds, const SheetOptions& options,
                std::vector<Image>& pictures) {
    // "Models/Constructions/gate_1#2" is the gate dressed for its third level.
    const std::size_t mark = key.find('#');
    Object& model = Instantiate(key.substr(0, mark));
    if (mark != std::string::npos)
        Content::Grandeur::Show(model, std::stoi(key.substr(mark + 1)));
    Animate(model, state, options.parameters, seconds);
    const Bounds bounds = Measure(model);
    fmt::print("{:<44} {:6} triangles  {:5.1f} x {:4.1f} x {:4.1f}\n", key, CountTriangles(model), bounds.Size().x,
               bounds.Size().y, bounds.Size().z);

    Photo photo{.size = glm::ivec2(options.cellSize), .pitch = options.pitch, .zoom = options.zoom * 0.95F};
    photo.background = Environment{}.horizon;
    photo.scenery = &MakeGround(bounds, options.onSea);
    for (const float yaw : options.yaws) {
        photo.yaw = yaw;
        pictures.push_back(Service<Display>().Photograph(model, photo));
        const std::string name = options.caption ? Plain(options.caption(key)) : model.Name();
        Label(pictures.back(), fmt::format("{} {} {}", name, state, seconds > 0 ? fmt::format("{}s", seconds) : ""));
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
    std::vector<Image> pictures;
    for (const std::string& key : ExpandKeys(options.keys)) {
        for (const std::string& state : options.states) {
            for (const float seconds : options.times)
                Photograph(key, state, seconds, options, pictures);
        }
    }
    return LayOut(pictures, options);
}

} // namespace Viewer
