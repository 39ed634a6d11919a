#include "engine/render/gl/MeshPass.h"

#include "engine/core/StableSort.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <tuple>

namespace Engine::Gl {
namespace {

constexpr size_t kMaxMatrices = 64; // the room in the shader
constexpr size_t kFewestInstances = 3;

bool IsMirrored(const PlacedMesh& placed) {
    return glm::determinant(glm::mat3(placed.matrix)) < 0;
}

unsigned FeaturesOf(const Material& material) {
    if (material.shading == Shading::Water) {
        return Shaders::kWater;
    }
    return (material.shading == Shading::Unlit ? Shaders::kUnlit : 0U) | (material.texture ? Shaders::kTextured : 0U);
}

unsigned FeaturesOf(const PlacedMesh& placed) {
    return placed.pose.empty() ? 0U : Shaders::kJointed;
}

std::span<const Mat4> MatricesOf(const PlacedMesh& placed) {
    return placed.pose.empty() ? std::span(&placed.matrix, 1) : std::span(placed.pose);
}

// Matrices in the form the shader takes them.
class Rows {
public:
    void Add(std::span<const Mat4> matrices) {
        for (const Mat4& matrix : matrices.first(std::min(matrices.size(), kMaxMatrices - count_ / 3))) {
            const Mat4 rows = glm::transpose(matrix);
            std::copy_n(&rows[0], 3, &rows_[count_]);
            count_ += 3;
        }
    }

    void SendTo(Program& program) const { program.Set("uRows", std::span(rows_).first(count_)); }

private:
    std::array<Vec4, kMaxMatrices * 3> rows_;
    size_t count_ = 0;
};

void SetFaces(bool mirrored, bool twoSided) {
    // In a left-handed world the front of a triangle runs clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Switch(GL_CULL_FACE, !twoSided);
}

} // namespace

MeshPass::MeshPass(Device& device, const Lighting& lighting, std::span<const PlacedMesh> meshes)
    : device_(device), lighting_(lighting) {
    for (const PlacedMesh& placed : meshes) {
        if (placed.inView) {
            Add(placed);
        }
    }
    StableSortBy(solid_, [](const Section& s) { return std::pair(s.features, s.distance); });
    StableSortBy(clear_, [](const Section& s) { return -s.distance; });
    StableSortBy(ghosts_, [](const Section& s) { return -s.distance; });
}

void MeshPass::DrawSolid() {
    Apply({.depth = Depth::TestAndWrite});
    program_ = nullptr;

    // Each group of copies takes the place of its nearest member.
    std::map<std::tuple<const void*, const Material*, uint32_t, bool>, size_t> groupOf;
    std::vector<std::vector<Section>> groups;
    for (const Section& section : solid_) {
        const PlacedMesh& placed = *section.placed;
        const void* shape = placed.pose.empty() ? static_cast<const void*>(placed.mesh.get()) : &placed;
        const auto [entry, isNew] =
            groupOf.try_emplace({shape, section.material, section.range.first, section.mirrored}, groups.size());
        if (isNew) {
            groups.emplace_back();
        }
        groups[entry->second].push_back(section);
    }

    for (std::span<const Section> rest : groups) {
        while (!rest.empty()) {
            const size_t count = rest.size() < kFewestInstances ? 1 : std::min(rest.size(), kMaxMatrices);
            Draw(rest.first(count), count > 1 ? Shaders::kInstanced : 0U);
            rest = rest.subspan(count);
        }
    }
}

void MeshPass::DrawClear() {
    Apply({.depth = Depth::Test, .blending = Blending::Over});
    program_ = nullptr;
    for (const Section& section : clear_) {
        Draw({&section, 1});
    }
}

void MeshPass::DrawGhosts() {
    program_ = nullptr;
    Apply({.depth = Depth::TestAndWrite});
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const Section& section : ghosts_) {
        Draw({&section, 1});
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Apply({.depth = Depth::Test, .blending = Blending::Over});
    for (const Section& section : ghosts_) {
        Draw({&section, 1});
    }
}

void MeshPass::DrawShadow(Device& device, const PlacedMesh& placed, const Mat4& worldToClip) {
    Program& program = device.Use(Shaders::Mesh, Shaders::kDepthOnly | FeaturesOf(placed));
    program.Set("uWorldToClip", worldToClip);
    Rows rows;
    rows.Add(MatricesOf(placed));
    rows.SendTo(program);
    SetFaces(IsMirrored(placed), false);
    device.DrawTriangles(device.Bind(placed.mesh).ShadowRange());
}

void MeshPass::Add(const PlacedMesh& placed) {
    const std::vector<uint32_t>& starts = placed.mesh->sectionStarts;
    const float distance = glm::distance(placed.bounds.Center(), lighting_.view.eye);
    for (size_t i = 0; i <= starts.size(); ++i) {
        const MaterialPtr& chosen = placed.materials[std::min(i, placed.materials.size() - 1)];
        const Material& material = chosen ? *chosen : *Material::Default();
        const uint32_t first = i == 0 ? 0 : starts[i - 1];
        const uint32_t end = i < starts.size() ? starts[i] : placed.mesh->indices.size();
        auto& list = !material.translucent ? solid_ : material.shading == Shading::Lit ? ghosts_ : clear_;
        list.push_back({&placed,
                        &material,
                        {first, end - first},
                        FeaturesOf(material) | FeaturesOf(placed),
                        distance,
                        IsMirrored(placed)});
    }
}

void MeshPass::Draw(std::span<const Section> copies, unsigned extraFeatures) {
    const Section& section = copies.front();
    if (const unsigned features = section.features | extraFeatures; program_ == nullptr || features != features_) {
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
    device_.Bind(section.placed->mesh);
    device_.DrawTriangles(section.range, static_cast<int>(copies.size()));
}

} // namespace Engine::Gl
