/*
 * Supplies GLSL text for two programs, one that shades flat batches and one that lays a finished
 * picture over the target. Program compiles each text twice, once per stage, and macros such as
 * TEXTURED or SMOOTH_EDGES choose the branch.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl::Shaders {

// Colours leave the vertex stage multiplied by their alpha, so uAlpha fades all four channels
// together. In BOX, `inside` is the distance inward from a rounded outline: half size (50, 20),
// radius 5 and point (48, 0) give corner (3, -15) and inside 5 - 3 = 2. With an edge width of 3
// that point takes the edge colour.
std::string Flat() {
    return R"glsl(
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vEdgeColor;
flat varying vec4 vShape;
varying vec3 vExtra;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEdgeColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec3 aExtra;
uniform mat4 uToClip;
uniform float uAlpha;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a * uAlpha;
    vEdgeColor = vec4(aEdgeColor.rgb, 1.0) * aEdgeColor.a * uAlpha;
    vShape = aShape;
    vExtra = aExtra;
}
#else
uniform sampler2D uPicture;
out vec4 oColor;

void main() {
#if defined(TEXTURED)
    oColor = vColor * texture(uPicture, vUv, -0.4);
#elif defined(BOX)
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float inside = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float pixel = max(length(dFdx(vUv)), 1e-6);
    float cover = clamp(inside / pixel + 0.5, 0.0, 1.0) * smoothstep(-1e-3, vExtra.z, inside + pixel * 0.5);
    oColor = mix(vEdgeColor, vColor, clamp((inside - vShape.w) / pixel + 0.5, 0.0, 1.0)) * cover;
#elif defined(GLYPH)
    float field = texture(uPicture, vUv).r;
    float pixel = max(length(vec2(dFdx(field), dFdy(field))) * 1.15, 1e-3);
    vec2 cover = clamp((field - vShape.xy) / pixel + 0.5, 0.0, 1.0) * min(field * 32.0, 1.0);
    oColor = vColor * cover.x + vEdgeColor * (cover.y - cover.x);
#else
    oColor = vColor;
#endif
    float shine = smoothstep(0.0, 0.7, 1.0 - abs(vExtra.x)) * vExtra.y;
    oColor.rgb = mix(oColor.rgb, vec3(oColor.a), shine);
}
#endif
)glsl";
}

// Needs no vertex buffer: vertex numbers 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1),
// stretched to -1..1. The plain branch scales all four channels by uAlpha; SMOOTH_EDGES ignores
// uAlpha and writes alpha 1.
std::string Composite() {
    return R"glsl(
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uPicture;
uniform vec2 uTexel;
uniform float uAlpha;
out vec4 oColor;

#ifdef SMOOTH_EDGES
// Finds which way an edge runs through the pixel and averages two samples along it. Pixels are shaded in blocks of
// two by two: each looks outward from its block, and together they see the slope of a wider patch for one sample each.
void main() {
    vec2 outward = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
    vec4 around = texture(uPicture, vUv + outward * uTexel);
    float brightness = dot(around.rgb, vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.025), -2.5, 2.5) * uTexel * 0.36 * around.a;
    oColor = vec4(0.5 * (texture(uPicture, vUv + reach).rgb + texture(uPicture, vUv - reach).rgb), 1.0);
}
#else
void main() {
    oColor = texture(uPicture, vUv) * uAlpha;
}
#endif
#endif
)glsl";
}

} // namespace Engine::Gl::Shaders
