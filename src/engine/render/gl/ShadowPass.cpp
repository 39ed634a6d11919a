/*
 * Draws the casters' depths from the sun's side into two maps and returns what a shader needs to
 * look both up. Draw first sorts the casters into still and moving ones, then starts or continues
 * a redraw of the still map in the spare, and last draws the rest into the moving map. The still
 * map in use keeps serving lookups until the spare is complete and the two are swapped. Both maps
 * share the sun's space and a middle depth, so one position serves for both lookups.
 */
#include "engine/render/gl/ShadowPass.h"

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Engine::Gl {
namespace {

constexpr int kFramesToCountAsStill = 45;
constexpr size_t kRedrawTrianglesPerFrame = 6000;
constexpr float kSlack = 0.2F;        // the still map reaches this much of the view's width beyond it on each side
constexpr float kLeastSlack = 0.05F;  // and is moved when less than this is left
constexpr float kLargestSpread = 2.F; // or when it is this many times wider than the view
constexpr float kLiftInTexels = 1.3F;

Rect AreaOf(const Bounds& bounds) {
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

float Width(const Rect& rect) {
    return std::max(rect.Size().x, rect.Size().y);
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

uint64_t SignatureOf(const PlacedMesh& placed) {
    const std::string_view place{reinterpret_cast<const char*>(&placed.matrix), sizeof(Mat4)};
    // Hashes the bytes of the matrix, so the slightest move or turn gives another signature and
    // the mesh counts as new.
    return std::hash<std::string_view>{}(place) + std::hash<MeshPtr>{}(placed.mesh) * 0x9E3779B97F4A7C15ULL;
}

} // namespace

ShadowPass::ShadowPass(Device& device, int stillSize, int movingSize)
    : device_(device), still_{ShadowMap(stillSize)}, spare_{ShadowMap(stillSize)}, moving_(movingSize) {}

ShadowLookup ShadowPass::Draw(std::span<const PlacedMesh> meshes, std::span<const Vec3> hull, Vec3 towardSun,
                              bool catchUp) {
    const Mat4 worldToSun = glm::lookAtLH(Vec3(0), -towardSun, Vec3(0, 0, 1));
    Bounds needed;
    for (const Vec3& point : hull) {
        needed.Include(Project(worldToSun, point));
    }
    // Depths drawn for another sun direction are useless, so a changed matrix forces a full redraw
    // in this frame. The first call lands here too, because the matrix starts as zeros.
    catchUp = catchUp || worldToSun != worldToSun_ || !still_.map.Area().Contains(AreaOf(needed).Center());
    worldToSun_ = worldToSun;

    // The maps are about to be drawn into, and a texture must not be bound for reading and drawn
    // to at once.
    BindTexture(Unit::StillShadows, 0);
    BindTexture(Unit::MovingShadows, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the drawn depths away from the sun, which helps to keep a surface from shadowing
    // itself.
    glPolygonOffset(1.5F, 2);
    const std::vector<Caster> casters = FindCasters(meshes, catchUp);
    // A redraw under way is left to finish unless catching up. Changes that come meanwhile are
    // noticed by the same test after the swap.
    if (catchUp || (!redrawing_ && !(Suits(AreaOf(needed)) && HoldsExactly(casters)))) {
        BeginRedraw(casters, needed);
    }
    if (redrawing_) {
        ContinueRedraw(catchUp ? std::numeric_limits<size_t>::max() : kRedrawTrianglesPerFrame);
    }
    DrawMoving(casters, AreaOf(needed));
    glDisable(GL_POLYGON_OFFSET_FILL);
    SetScissor({});
    return Lookup();
}

void ShadowPass::Bind() const {
    BindTexture(Unit::StillShadows, still_.map.Depths());
    BindTexture(Unit::MovingShadows, moving_.Depths());
}

std::vector<ShadowPass::Caster> ShadowPass::FindCasters(std::span<const PlacedMesh> meshes, bool assumeStill) {
    std::vector<Caster> casters;
    // Built afresh from this frame's casters, so whatever moves or goes away loses its count.
    std::unordered_map<Signature, int> framesStill;
    for (const PlacedMesh& placed : meshes) {
        if (!placed.castsShadow) {
            continue;
        }
        Caster caster{&placed, 0, AreaOf(placed.bounds.Transformed(worldToSun_)), false};
        if (placed.pose.empty()) {
            caster.signature = SignatureOf(placed);
            // Reads the counts of the last frame, so two equal meshes in the same place still
            // advance their shared count by one.
            const int frames = assumeStill ? kFramesToCountAsStill : framesStill_[caster.signature] + 1;
            framesStill[caster.signature] = std::min(frames, kFramesToCountAsStill);
            caster.isStill = frames >= kFramesToCountAsStill;
        }
        casters.push_back(caster);
    }
    framesStill_ = std::move(framesStill);
    return casters;
}

bool ShadowPass::HoldsExactly(std::span<const Caster> casters) const {
    const auto isMissing = [&](const Caster& caster) {
        return caster.isStill && Overlap(caster.area, still_.map.Area()) && !still_.holds.contains(caster.signature);
    };
    // Relies on FindCasters having run for this frame: a held signature without a count has moved,
    // gone or stopped casting.
    const auto isGone = [&](Signature signature) { return !framesStill_.contains(signature); };
    return std::ranges::none_of(casters, isMissing) && std::ranges::none_of(still_.holds, isGone);
}

bool ShadowPass::Suits(const Rect& needed) const {
    const Rect& area = still_.map.Area();
    // For a view 100 wide, the map must reach 5 beyond it on each side and be less than 200 wide.
    // BeginRedraw asks for 140, which ShadowMap rounds up to about 146.
    const Rect wanted = needed.Expanded(Width(needed) * kLeastSlack);
    return area.Contains(wanted.min) && area.Contains(wanted.max) && Width(area) < Width(needed) * kLargestSpread;
}

void ShadowPass::BeginRedraw(std::span<const Caster> casters, const Bounds& needed) {
    spare_.map.Reset(AreaOf(needed).Expanded(Width(AreaOf(needed)) * kSlack), needed.Center().z);
    spare_.holds.clear();
    toRedraw_.clear();
    for (const Caster& caster : casters) {
        if (caster.isStill && Overlap(caster.area, spare_.map.Area())) {
            // Filled before anything is drawn, but it describes the spare and counts for lookups
            // after the swap.
            spare_.holds.insert(caster.signature);
            // Copies the mesh and matrix, because the redraw can last over several frames while
            // the placed meshes belong to this one.
            toRedraw_.push_back({.mesh = caster.placed->mesh, .matrix = caster.placed->matrix});
        }
    }
    redrawing_ = true;
}

void ShadowPass::ContinueRedraw(size_t triangleBudget) {
    spare_.map.Begin();
    std::vector<const PlacedMesh*> slice;
    for (size_t triangles = 0; slice.size() < toRedraw_.size();) {
        const PlacedMesh& next = toRedraw_[toRedraw_.size() - slice.size() - 1];
        triangles += next.mesh->TriangleCount();
        // The first mesh is taken whatever its size, or one above the budget would stall the
        // redraw. With 6000 to spend, meshes of 4000 and 3000 go in separate frames.
        if (triangles > triangleBudget && !slice.empty()) {
            break;
        }
        slice.push_back(&next);
    }
    MeshPass::DrawShadows(device_, slice, spare_.map.Projection() * worldToSun_);
    // The slice was taken from the end and points into this list, so it is cut off after the
    // drawing.
    toRedraw_.resize(toRedraw_.size() - slice.size());
    if (toRedraw_.empty()) {
        std::swap(still_, spare_);
        redrawing_ = false;
    }
}

void ShadowPass::DrawMoving(std::span<const Caster> casters, const Rect& needed) {
    // Comes after any swap, since the depth range must be that of the still map now in use: the
    // shader compares the same depth in both.
    moving_.Reset(needed, still_.map.MiddleDepth());
    moving_.Begin();
    std::vector<const PlacedMesh*> moving;
    for (const Caster& caster : casters) {
        // A caster that has come to rest is drawn here until the still map holds it, so its shadow
        // does not drop out in between.
        if (caster.placed->shadowInView && !still_.holds.contains(caster.signature)) {
            moving.push_back(caster.placed);
        }
    }
    MeshPass::DrawShadows(device_, moving, moving_.Projection() * worldToSun_);
}

ShadowLookup ShadowPass::Lookup() const {
    // Takes clip coordinates from -1..1 to the 0..1 of textures and depths.
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3(0.5F)), Vec3(0.5F));
    const Rect& still = still_.map.Area();
    const Rect& moving = moving_.Area();
    return {.worldToStill = clipToMap * still_.map.Projection() * worldToSun_,
            .stillToMoving = Vec3(still.min - moving.min, Width(still)) / Width(moving),
            .stillTexel = 1 / static_cast<float>(still_.map.Size()),
            .lift = std::max(still_.map.TexelWidth(), moving_.TexelWidth()) * kLiftInTexels};
}

} // namespace Engine::Gl
