/*
 * Lets the game run without a window or OpenGL: polling still publishes a fixed size, and pictures
 * come back in the size that was asked for.
 */
#include "engine/core/Runtime.h"
#include "engine/display/Display.h"
#include "engine/render/Photo.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

class NullDisplay final : public Display {
public:
    explicit NullDisplay(glm::ivec2 size) : size_(size) {}

    State Poll() override {
        // This replaces the whole Screen, not just its size, so settings made elsewhere last only
        // until the next poll.
        Service<Screen>() = {size_.x, size_.y};
        return State::Shown;
    }

    void DrawFrame() override {}
    Image Screenshot() override { return {size_.x, size_.y}; }
    Image Photograph(Object& /*subject*/, const Photo& photo) override { return {photo.size.x, photo.size.y}; }
    RenderStats Stats() const override { return {}; }
    Graphics Describe() const override { return {}; }

private:
    glm::ivec2 size_;
};

} // namespace

std::unique_ptr<Display> OpenNullDisplay(glm::ivec2 size) {
    return std::make_unique<NullDisplay>(size);
}

} // namespace Engine
