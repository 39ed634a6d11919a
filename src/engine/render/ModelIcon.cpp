/*
 * Turns a template into a sprite whose picture is taken late. MakeModelIcon only packs the key and
 * view into a callback for the texture. When that runs, TakePortrait photographs a temporary model
 * at twice the size, and Halved averages it down.
 */
#include "engine/render/ModelIcon.h"

#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "engine/render/Photo.h"

namespace Engine {
namespace {

// Drawn large and halved, which smooths the edges on any machine.
constexpr int kOversampling = 2;

Image Halved(const Image& large) {
    Image image(large.width / kOversampling, large.height / kOversampling);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            glm::ivec4 sum{0};
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                const uint8_t* pixel =
                    large.At(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
                // Colours are weighted by alpha so that clear pixels do not darken the edges: one
                // opaque red pixel among three clear ones gives red 255 with alpha 63.
                sum += glm::ivec4(pixel[0], pixel[1], pixel[2], 1) * static_cast<int>(pixel[3]);
            }
            uint8_t* pixel = image.At(x, y);
            // A wholly clear block has no weight to divide by, so its colours are left alone.
            for (int channel = 0; channel < 3 && sum.a > 0; ++channel)
                pixel[channel] = sum[channel] / sum.a;
            pixel[3] = sum.a / (kOversampling * kOversampling);
        }
    }
    return image;
}

Image TakePortrait(const std::string& key, const IconView& view) {
    Display* display = Runtime::Current().Find<Display>();
    // Without a display, the image still has the size that the texture was made with.
    if (!display)
        return {view.size, view.size};
    // Switched off from the start, so that none of its components wakes.
    Object& model = Instantiate(key, nullptr, [](Object& root) { root.SetActive(false); });
    model.Destroy();
    return Halved(display->Photograph(model, {.size = glm::ivec2(view.size * kOversampling),
                                              .yaw = view.yaw,
                                              .pitch = view.pitch,
                                              .zoom = view.zoom,
                                              .focus = view.focus,
                                              .smoothEdges = false}));
}

} // namespace

SpritePtr MakeModelIcon(std::string key, IconView view) {
    // The callback owns its key and view, since it runs after this call has returned.
    auto paint = [key = std::move(key), view] { return TakePortrait(key, view); };
    return std::make_shared<const Sprite>(
        Sprite{std::make_shared<const Texture>(view.size, view.size, std::move(paint))});
}

} // namespace Engine
