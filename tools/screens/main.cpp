// tarnwick-screens: draws dialogs side by side, for looking at a layout without playing up to it. It shows them as
// their templates build them, with a stand-in for every text that the game would fill in.

#include "app/ui/BaseDialog.h"
#include "content/Catalogue.h"
#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "screens/Sampler.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr Color kGrass = Color::Hex(0x7CC654);
constexpr Vec3 kCameraPlace{0, 35.35f, -42.13f}; // as in the park, looking at the origin
constexpr float kCameraPitch = 40;
constexpr int kSettlingFrames = 24;

Image Picture(const std::string& key, const std::string& standIn) {
    Object& root = Instantiate(key);
    if (auto* dialog = root.Get<TWGame::BaseDialog>())
        dialog->BaseDialog::Show();
    for (Text* text : root.GetAllInChildren<Text>()) {
        if (text->GetText().empty())
            text->SetText(standIn);
    }
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        Runtime::Current().Step(1.0 / 60);
    Image picture = Service<Display>().Screenshot();
    root.SetActive(false);
    return picture;
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): only a badly declared option throws
    std::vector<std::string> keys;
    std::string file = "screens.png";
    std::string standIn = "Text 123";
    glm::ivec2 size(540, 960);
    CLI::App app("Draws dialogs side by side");
    app.add_option("keys", keys, "Template keys, such as SettingDialog or Sampler/Offer")->required();
    app.add_option("-o,--out", file, "The PNG file to write");
    app.add_option("--text", standIn, "What empty texts show");
    app.add_option("--width", size.x, "Of each picture, in pixels")->check(CLI::Range(64, 4096));
    app.add_option("--height", size.y, "Of each picture, in pixels")->check(CLI::Range(64, 4096));
    CLI11_PARSE(app, argc, argv);

    try {
        Runtime runtime;
        runtime.Provide<Display>(OpenOffscreenDisplay(size)).Poll();
        Content::RegisterAll(Service<Assets>());
        Screens::RegisterSamplers(Service<Assets>());
        Camera& camera =
            Object::Create("Camera").SetPosition(kCameraPlace).SetLocalEuler({kCameraPitch, 0, 0}).Add<Camera>();
        camera.clear = Camera::Clear::Color;
        camera.background = kGrass;

        Image sheet(size.x * static_cast<int>(keys.size()), size.y);
        for (int i = 0; i < std::ssize(keys); ++i)
            sheet.Paste(Picture(keys[i], standIn), i * size.x, 0);
        sheet.SavePng(file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-screens: {}\n", error.what());
        return 1;
    }
}
