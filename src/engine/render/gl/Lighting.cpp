/*
 * Fetches the program for a set of features and fills in the uniforms that stay the same for a
 * whole view.
 */
#include "engine/render/gl/Lighting.h"

namespace Engine::Gl {

Program& Lighting::Use(Device& device, Shaders::Source source, unsigned features) const {
    const Environment& environment = view.environment;
    Program& program = device.Use(source, features | (softShadows ? Shaders::kSoftShadows : 0U));
    program.Set("uWorldToClip", view.worldToClip);
    program.Set("uEye", view.eye);
    program.Set("uTime", view.time);
    // The environment may give any length except zero.
    program.Set("uTowardSun", glm::normalize(environment.towardSun));
    program.Set("uSunlight", environment.sunlight);
    program.Set("uSkyLight", environment.skyLight);
    program.Set("uGroundLight", environment.groundLight);
    program.Set("uHorizon", environment.horizon);
    const float hazeLength = environment.hazeEnd - environment.hazeStart;
    // Sends the reciprocal so that the shader can multiply: haze from 100 to 300 gives 0.005. An
    // empty or reversed range gives 0 instead of a division by zero.
    program.Set("uHaze", Vec2(environment.hazeStart, hazeLength > 0 ? 1 / hazeLength : 0));
    program.Set("uWorldToShadow", shadows.worldToStill);
    program.Set("uStillToMoving", shadows.stillToMoving);
    program.Set("uShadowSteps", Vec2(shadows.stillTexel, shadows.lift));
    return program;
}

} // namespace Engine::Gl
