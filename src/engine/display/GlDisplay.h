#pragma once

#include "engine/display/Display.h"
#include "engine/display/QualityGovernor.h"
#include "engine/display/SdlContext.h"
#include "engine/render/gl/Renderer.h"

namespace Engine {

/// A display that really draws. By itself it draws into memory and has no player; a window adds both.
class GlDisplay : public Display {
public:
    GlDisplay(SdlContext::Place place, const std::string& title, glm::ivec2 size);

    State Poll() override;
    void DrawFrame() override;
    Image Screenshot() override { return renderer_.Screenshot(context_.PixelSize()); }
    Image Photograph(Object& subject, const Photo& photo) override { return renderer_.Photograph(subject, photo); }
    RenderStats Stats() const override { return renderer_.Stats(); }
    Graphics Describe() const override;

protected:
    const SdlContext& Context() const { return context_; }

private:
    SdlContext context_;
    Gl::Renderer renderer_;
    QualityGovernor governor_;
};

} // namespace Engine
