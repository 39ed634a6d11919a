/*
 * Cuts placed meshes into sections of one material each, sorts these into lists by how they must
 * be drawn, and draws each list under its own depth and blending state. The constructor does the
 * cutting and sorting, so the Draw methods just walk the lists. Matrices travel as uniform rows,
 * which lets one call draw several copies. Shadows take a shorter path that skips sections and
 * materials.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/core/StableSort.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <tuple>

namespace Engine::Gl {
namespace {

constexpr size_t kMaxMatrices = 64; // the room in the shader

// A negative determinant, as from scale (-1, 1, 1), means that the matrix turns triangles inside
// out.
bool IsMirrored(const PlacedMesh& placed) {
    return glm::determinant(glm::mat3(placed.matrix)) < 0;
}

// Water stands alone: its unlit and texture flags are never combined with it.
unsigned FeaturesOf(const Material& material) {
    if (material.shading == Shading::Water) {
        return Shaders::kWater;
    }
    return (material.shading == Shading::Unlit ? Shaders::kUnlit : 0U) | (material.texture ? Shaders::kTextured : 0U);
}

// A pose wins over the number of copies, so several posed figures in one call still use kJointed.
unsigned FeaturesOf(const PlacedMesh& placed, size_t copies = 1) {
    return !placed.pose.empty() ? Shaders::kJointed : copies > 1 ? Shaders::kInstanced : 0U;
}

// The span points into `placed`, which must outlive it.
std::span<const Mat4> MatricesOf(const PlacedMesh& placed) {
    return placed.pose.empty() ? std::span(&placed.matrix, 1) : std::span(placed.pose);
}

// Matrices in the form the shader takes them.
class Rows {
public:
    void Add(std::span<const Mat4> matrices) {
        // Takes no more than still fits: with 60 matrices held, 4 of the next 10 go in.
        for (const Mat4& matrix : matrices.first(std::min(matrices.size(), kMaxMatrices - count_ / 3))) {
            // GLM stores columns, so the transpose makes rows. The fourth row of an affine matrix
            // is always (0, 0, 0, 1) and is left out, which brings 64 matrices down from 256
            // vectors to 192.
            const Mat4 rows = glm::transpose(matrix);
            std::copy_n(&rows[0], 3, &rows_[count_]);
            count_ += 3;
        }
        // The last copy added sets this for the whole lot, so all copies must have equally many
        // matrices. InLots sees to that with the pose size in its key.
        matricesInCopy_ = matrices.size();
    }

    void SendTo(Program& program) const {
        program.Set("uRows", std::span(rows_).first(count_));
        program.Set("uJointCount", static_cast<float>(matricesInCopy_));
    }

private:
    std::array<Vec4, kMaxMatrices * 3> rows_;
    size_t count_ = 0;
    size_t matricesInCopy_ = 0;
};

void SetFaces(bool mirrored, bool twoSided) {
    // In a left-handed world the front of a triangle runs clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Switch(GL_CULL_FACE, !twoSided);
}

// Hands `draw` the items, each of which has a `placed`, in lots that one call can draw: copies of one mesh that agree
// in `keyOf`, as many as the shader has room for. The copies take the place of the first among them.
template <typename Item, typename KeyOf, typename Draw>
void InLots(const std::vector<Item>& items, KeyOf keyOf, Draw draw) {
    // Maps a key to a place in `groups`. Walking the map itself would follow pointer order and
    // lose the sorting of the items.
    std::map<std::tuple<const Mesh*, size_t, std::invoke_result_t<KeyOf, Item>>, size_t> groupOf;
    std::vector<std::vector<Item>> groups;
    for (const Item& item : items) {
        const auto [entry, isNew] =
            groupOf.try_emplace({item.placed->mesh.get(), item.placed->pose.size(), keyOf(item)}, groups.size());
        if (isNew) {
            groups.emplace_back();
        }
        groups[entry->second].push_back(item);
    }
    for (std::span<const Item> rest : groups) {
        // Figures with 20 joints go three to a call, since 64 / 20 = 3, so seven of them are drawn
        // as 3, 3 and 1. Meshes without a pose go up to 64 at a time.
        const size_t room = kMaxMatrices / MatricesOf(*rest.front().placed).size();
        while (!rest.empty()) {
            const size_t count = std::min(rest.size(), room);
            draw(rest.first(count));
            rest = rest.subspan(count);
        }
    }
}

} // namespace

MeshPass::MeshPass(Device& device, const Lighting& lighting, std::span<const PlacedMesh> meshes)
    : device_(device), lighting_(lighting) {
    std::vector<const PlacedMesh*> inView;
    for (const PlacedMesh& placed : meshes) {
        if (placed.inView) {
            inView.push_back(&placed);
        }
    }
    // Sections keep pointers to the elements of this vector, so it must be complete before the
    // first Add and must not change afterwards.
    meshes_ = device.Bundles().Bundle(inView);
    for (const PlacedMesh& placed : meshes_) {
        Add(placed);
    }
    // Features come before distance, because changing programs means sending the view's uniforms
    // again.
    for (auto* list : {&solid_, &underFigures_})
        StableSortBy(*list, [](const Section& s) { return std::pair(s.features, s.distance); });
    // The negated distance puts the farthest first, as blending needs.
    StableSortBy(clear_, [](const Section& s) { return -s.distance; });
    StableSortBy(ghosts_, [](const Section& s) { return -s.distance; });
}

void MeshPass::DrawSolid() {
    Apply({.depth = Depth::TestAndWrite});
    // Other passes may have put another program in use since, so the first Draw must fetch its own
    // again.
    program_ = nullptr;

    for (const auto* list : {&solid_, &underFigures_})
        InLots(
            *list,
            [](const Section& s) {
                // Draw reads these from the first copy alone, so copies that differ in one of them
                // can't share a call. `liesUnderFigures` needs no place here, as the two lists
                // already differ in it.
                return std::tuple(s.material, s.range.first, s.mirrored, s.placed->standsOverMarks);
            },
            [this](std::span<const Section> copies) { Draw(copies); });
}

void MeshPass::DrawClear() {
    Apply({.depth = Depth::Test, .blending = Blending::Over});
    program_ = nullptr;
    // One section per call, since gathering copies could break the order from far to near.
    for (const Section& section : clear_) {
        Draw({&section, 1});
    }
}

// Draws the list twice: first depth alone, then colour against that depth. The first round
// finishes for all ghosts before any colour is blended, so they also hide one another.
void MeshPass::DrawGhosts() {
    program_ = nullptr;
    Apply({.depth = Depth::TestAndWrite});
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const Section& section : ghosts_) {
        Draw({&section, 1});
    }
    // The mask is lasting GL state and would also stop later clears from writing colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Apply({.depth = Depth::Test, .blending = Blending::Over});
    for (const Section& section : ghosts_) {
        Draw({&section, 1});
    }
}

void MeshPass::DrawShadows(Device& device, std::span<const PlacedMesh* const> meshes, const Mat4& worldToClip) {
    struct Caster {
        const PlacedMesh* placed;
    };
    std::vector<Caster> casters;
    for (const PlacedMesh* placed : meshes) {
        casters.push_back({placed});
    }
    const auto draw = [&](std::span<const Caster> copies) {
        const PlacedMesh& first = *copies.front().placed;
        Program& program = device.Use(Shaders::Mesh, Shaders::kDepthOnly | FeaturesOf(first, copies.size()));
        program.Set("uWorldToClip", worldToClip);
        Rows rows;
        for (const Caster& copy : copies) {
            rows.Add(MatricesOf(*copy.placed));
        }
        rows.SendTo(program);
        SetFaces(IsMirrored(first), false);
        device.DrawTriangles(device.Bind(first.mesh).ShadowRange(), static_cast<int>(copies.size()));
    };
    // Materials play no part in a shadow, so whole meshes are drawn and the key needs just the
    // mirroring, which SetFaces takes from the first copy.
    InLots(casters, [](const Caster& caster) { return IsMirrored(*caster.placed); }, draw);
}

void MeshPass::Add(const PlacedMesh& placed) {
    const std::vector<uint32_t>& starts = placed.mesh->sectionStarts;
    const float distance = glm::distance(placed.bounds.Center(), lighting_.view.eye);
    // `starts` leaves out the first section, which begins at 0. Starts {30, 90} in a mesh of 150
    // indices give the sections 0-30, 30-90 and 90-150.
    for (size_t i = 0; i <= starts.size(); ++i) {
        // When there are fewer materials than sections the last one serves the rest, and a null
        // one becomes the default. The list must hold at least one entry.
        const MaterialPtr& chosen = placed.materials[std::min(i, placed.materials.size() - 1)];
        const Material& material = chosen ? *chosen : *Material::Default();
        const uint32_t first = i == 0 ? 0 : starts[i - 1];
        const uint32_t end = i < starts.size() ? starts[i] : placed.mesh->indices.size();
        if (end == first)
            continue;
        // Translucency is decided first, so a translucent mesh never enters `underFigures_`.
        auto& list = material.translucent      ? material.shading == Shading::Lit ? ghosts_ : clear_
                     : placed.liesUnderFigures ? underFigures_
                                               : solid_;
        list.push_back({&placed,
                        &material,
                        {first, end - first},
                        FeaturesOf(material) | FeaturesOf(placed),
                        distance,
                        IsMirrored(placed)});
    }
}

void MeshPass::Draw(std::span<const Section> copies) {
    const Section& section = copies.front();
    // Whether to instance is known only now that the lot is formed, so the flag joins the
    // section's features here.
    const unsigned features = section.features | FeaturesOf(*section.placed, copies.size());
    // While the features stay the same the program keeps its view uniforms, and only the rows and
    // material values below are sent.
    if (program_ == nullptr || features != features_) {
        features_ = features;
        program_ = &lighting_.Use(device_, Shaders::Mesh, features);
    }
    Rows rows;
    for (const Section& copy : copies) {
        rows.Add(MatricesOf(*copy.placed));
    }
    rows.SendTo(*program_);

    const Material& material = *section.material;
    program_->Set("uTint", material.tint);
    program_->Set("uOpaque", material.translucent ? 0.0F : 1.0F);
    if (material.texture) {
        device_.Bind(material.texture);
    }
    SetFaces(section.mirrored, material.twoSided);
    SetStencil(section.placed->standsOverMarks    ? Stencil::Mark
               : section.placed->liesUnderFigures ? Stencil::Unmarked
                                                  : Stencil::Ignore);
    device_.Bind(section.placed->mesh);
    device_.DrawTriangles(section.range, static_cast<int>(copies.size()));
}

} // namespace Engine::Gl
