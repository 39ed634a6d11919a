/*
 * Holds the shader text for meshes, sea and sky. Each program is the shared world text followed by
 * its own, and one text serves both stages, split by the VERTEX and FRAGMENT macros. Light, haze
 * and the place in the shadow map are worked out at the vertices of a mesh, and its pixels add the
 * sunlight that the shadow lookups let through. The sea and sky shade in the pixel instead. All
 * three draw on the same eye, horizon colour and time, which lets distant meshes and water fade
 * into the colour of the low sky.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl::Shaders {
namespace {

// What every shader of the 3D world knows: the view, the light and the shadow maps.
constexpr const char* kWorld = R"glsl(
uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uTowardSun;
uniform vec4 uSunlight;
uniform vec4 uSkyLight;
uniform vec4 uGroundLight;
uniform vec4 uHorizon;
uniform vec2 uHaze; // where it starts, and 1 / its length
uniform sampler2D uRipples;

uniform mat4 uWorldToShadow;
uniform vec3 uStillToMoving; // offset and scale from one map's coordinates to the other's
uniform vec2 uShadowSteps;   // a texel of the still map, and how far a surface is lifted to clear its own shadow
uniform sampler2DShadow uStillShadows;
uniform sampler2DShadow uMovingShadows;

float Haze(vec3 world) {
    float clearness = 1.0 - clamp((distance(world, uEye) - uHaze.x) * uHaze.y, 0.0, 1.0);
    return 1.0 - clearness * clearness;
}

#ifdef FRAGMENT
float StillSun(vec3 at) {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * uShadowSteps.x;
    vec3 b = vec3(-0.35, 0.9, 0.0) * uShadowSteps.x;
    return 0.25 * (texture(uStillShadows, at + a) + texture(uStillShadows, at - a) +
                   texture(uStillShadows, at + b) + texture(uStillShadows, at - b));
#else
    return texture(uStillShadows, at);
#endif
}

float MovingSun(vec3 at) {
    return texture(uMovingShadows, vec3(at.xy * uStillToMoving.z + uStillToMoving.xy, at.z));
}

// x: the net of light on the water. y and z: slow and fine noise. All drift, and all repeat when uTime wraps.
vec3 Ripples(vec2 at) {
    vec4 swell = texture(uRipples, at * 0.019 + uTime * vec2(0.011, 0.016));
    float net = texture(uRipples, at * vec2(0.05, 0.06) + swell.gb * vec2(0.09, 0.05) + uTime * vec2(-0.008, 0.005)).r;
    return vec3(net, swell.gb);
}
#endif
)glsl";

// Faces are flat, so all the lighting is done for each vertex and a pixel only looks up its shadow.
constexpr const char* kMesh = R"glsl(
#ifndef DEPTH_ONLY
varying vec4 vShade;
varying vec3 vSun;
varying vec3 vShadow;
#endif
#if defined(WATER) || defined(TEXTURED)
varying vec2 vUv;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aJoint;
layout(location = 4) in vec2 aUv;
uniform vec4 uTint;
uniform float uOpaque;
uniform float uJointCount;
#if defined(JOINTED) || defined(INSTANCED)
uniform vec4 uRows[192]; // the top three rows of each matrix
#else
uniform vec4 uRows[3];
#endif
invariant gl_Position;

void main() {
#if defined(JOINTED)
    int row = 3 * (int(aJoint) + int(uJointCount) * gl_InstanceID);
#elif defined(INSTANCED)
    int row = 3 * gl_InstanceID;
#else
    const int row = 0;
#endif
    mat3x4 rows = mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
    vec3 world = vec4(aPosition, 1.0) * rows;
    gl_Position = uWorldToClip * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    // The cofactors keep a normal upright on a squashed model.
    mat3 m = mat3(rows);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = aNormal * cofactors * sign(dot(m[0], cofactors[0]));
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));

    vec4 color = aColor * uTint;
    color.a = max(color.a, uOpaque);
#ifdef UNLIT
    vec3 ambient = vec3(1.0);
    vec3 direct = vec3(0.0);
#else
    // Some light also comes from the viewer's side, so that faces in the shade keep their shape.
    float facing = dot(normal, uTowardSun);
    float fill = 0.10 * max(dot(normal, normalize(uEye - world)) - 0.6 * normal.y * normal.y, 0.0) + 0.04 * facing;
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) + fill;
    vec3 direct = uSunlight.rgb * max(facing, 0.0);
#endif
    float haze = Haze(world);
    vShade = vec4(mix(color.rgb * ambient, uHorizon.rgb, haze), 1.0) * color.a;
    vSun = color.rgb * direct * (1.0 - haze) * color.a;
    vShadow = (uWorldToShadow * vec4(world + normal * uShadowSteps.y, 1.0)).xyz;
#endif

#if defined(WATER)
    vUv = world.xz * 1.7;
#elif defined(TEXTURED)
    vUv = aUv;
#endif
}
#endif

#if defined(FRAGMENT) && defined(DEPTH_ONLY)
void main() {}
#elif defined(FRAGMENT)
uniform sampler2D uPicture;
out vec4 oColor;

void main() {
    oColor = vShade;
#if defined(JOINTED)
    // A figure would catch the coarse shadow of its own stand-in, so it leaves the moving shadows out.
    oColor.rgb += vSun * StillSun(vShadow);
#elif !defined(UNLIT)
    oColor.rgb += vSun * StillSun(vShadow) * MovingSun(vShadow);
#endif
#if defined(WATER)
    vec3 ripples = Ripples(vUv);
    oColor.rgb *= 0.92 + 0.16 * ripples.y;
    oColor = mix(oColor, vec4(1.0), smoothstep(0.5, 0.85, ripples.x) * ripples.z * 0.6);
#elif defined(TEXTURED)
    oColor *= texture(uPicture, vUv);
#endif
}
#endif
)glsl";

// Needs no vertex attributes: gl_VertexID 0 to 3 gives the corners (-1,-1), (1,-1), (-1,1) and
// (1,1) of a square at the water's level that follows the eye. The shore texture is squared after
// reading, so a stored 0.5 means 0.25 of uShoreReach, and small distances from land get finer
// steps. The fine net and glints are at full strength up to a range of 72 and gone at 312, where
// they would be too small to show well. Shadow tints the water down to 0.76, 0.88 and 0.94 of its
// colour rather than to black.
constexpr const char* kSea = R"glsl(
varying vec3 vWorld;
varying vec3 vShadow;

#ifdef VERTEX
uniform vec2 uLevelAndReach;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vWorld = vec3(uEye.x, uLevelAndReach.x, uEye.z) + vec3(corner.x, 0.0, corner.y) * uLevelAndReach.y;
    vShadow = (uWorldToShadow * vec4(vWorld, 1.0)).xyz;
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
}
#else
uniform sampler2D uShore;
uniform vec4 uShoreArea; // its corner, and 1 / its size
uniform float uShoreReach;
uniform vec4 uDeep;
uniform vec4 uShallow;
uniform vec4 uFoam;
out vec4 oColor;

float Foam(float fromLand, vec3 ripples) {
    float wobbly = fromLand + (ripples.z - 0.5) * 0.9;
    float wave = fract(wobbly * 0.42 + uTime * 0.2 + ripples.y * 0.7);
    float collar = 1.0 - smoothstep(0.0, 0.12, wobbly - 0.55 - 0.35 * abs(fract(uTime * 0.2) * 2.0 - 1.0));
    float nearness = clamp(1.0 - wobbly / 4.6, 0.0, 1.0);
    float crest = 1.0 - smoothstep(0.0, 0.08, abs(wave - 0.5) - nearness * 0.2 + 0.06 - (ripples.x - 0.4) * 0.07);
    return max(collar * 0.95, crest * min(nearness * 1.6, 0.8));
}

void main() {
    vec3 ripples = Ripples(vWorld.xz);
    float depth = texture(uShore, (vWorld.xz - uShoreArea.xy) * uShoreArea.zw).r;
    depth *= depth;
    vec3 toEye = uEye - vWorld;
    float range = length(toEye);
    float detail = clamp(1.3 - range / 240.0, 0.0, 1.0);

    vec3 color = mix(uShallow.rgb, uDeep.rgb, smoothstep(0.0, 1.15, depth * (0.8 + 0.5 * ripples.y)));
    color += (ripples.y - 0.5) * vec3(0.02, 0.07, 0.05);
    float net = smoothstep(0.45, 0.9, ripples.x) * detail;
    color = mix(color, vec3(0.75, 1.0, 1.0), net * (0.34 - 0.17 * depth) * (0.4 + 1.2 * ripples.y));
    float glint = smoothstep(0.68, 0.84, ripples.x * ripples.z) * detail;
    color = mix(color, uFoam.rgb, max(Foam(depth * uShoreReach, ripples), glint * 0.85));

    float sun = StillSun(vShadow) * MovingSun(vShadow);
    color *= mix(vec3(0.76, 0.88, 0.94), vec3(1.0), sun);

    // Seen at a slant, water mirrors the sky.
    float slant = 1.0 - min(toEye.y / range * 3.0, 1.0);
    color = mix(color, uHorizon.rgb, slant * slant * slant * 0.3);
    oColor = vec4(mix(color, uHorizon.rgb, Haze(vWorld)), 1.0);
}
#endif
)glsl";

// Covers the screen with four corners at depth 1, the far plane, so it passes a less-or-equal test
// where nothing nearer was drawn. The far point is divided by w in the pixel, because it runs
// evenly over the screen only before the division. Clouds lie as if on a flat ceiling: dividing by
// height spreads them out overhead and crowds them low down, and the added 0.22 keeps that finite
// at the horizon, where they fade out anyway. Reading level 0 outright keeps the crowded part from
// falling to blurred levels.
constexpr const char* kSky = R"glsl(
varying vec4 vFar;

#ifdef VERTEX
uniform mat4 uClipToWorld;

void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 1.0, 1.0);
    vFar = uClipToWorld * gl_Position;
}
#else
uniform vec4 uZenith;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - uEye);
    float height = max(direction.y, 0.0);
    float low = 1.0 - min(height * 2.2, 1.0);
    vec3 color = mix(uZenith.rgb, uHorizon.rgb, low * low);

    vec2 overhead = direction.xz / (height + 0.22) * 0.42 + uTime * vec2(0.002, 0.0);
    float cloud = 0.8 * textureLod(uRipples, overhead, 0.0).g + 0.2 * textureLod(uRipples, overhead * 2.0, 0.0).b;
    color = mix(color, vec3(1.0), smoothstep(0.56, 0.66, cloud) * smoothstep(0.01, 0.08, height) * 0.85);
    oColor = vec4(color, 1.0);
}
#endif
)glsl";

} // namespace

// Matrices arrive as three rows each, so the vector stands on the left of the product. With 20
// joints, joint 3 of the second instance starts at row 3 * (3 + 20) = 69. The array of 192 rows
// holds 64 matrices, so instances times joints must not exceed that in one draw. Colour leaves
// multiplied by alpha, and the direct sun travels apart from the rest so that shadow dims it
// alone. A mirrored matrix would turn normals inward, which the sign of the determinant undoes.
std::string Mesh() {
    return std::string(kWorld) + kMesh;
}

// The foam is the stronger of two parts. A collar along the land is solid up to an edge that
// swings between 0.55 and 0.9 from it, once in 5 units of uTime, and fades over the next 0.12.
// Crests are at their strongest within 2.3 and end at 4.6. The sky's reflection begins where the
// eye's height is less than a third of the range, so water seen from above keeps its own colour.
std::string Sea() {
    return std::string(kWorld) + kSea;
}

// The shared text has to come first here too, since the sky uses its uEye, uHorizon, uTime and
// uRipples. The horizon colour gives way to the zenith colour by a height of about 0.45, where
// height * 2.2 reaches 1, and directions below the horizon count as height 0.
std::string Sky() {
    return std::string(kWorld) + kSky;
}

} // namespace Engine::Gl::Shaders
