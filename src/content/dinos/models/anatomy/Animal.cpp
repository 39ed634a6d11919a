/*
 * Builds the bare animal from a physique: joints, skin, face and, on a spotted coat, spots, all
 * added to one shared model during construction. The spine tells where a station lies, how thick
 * the body is there and which joint carries it. Later the limbs and ornaments go through methods
 * that run a callback, gather the shapes it adds to the model into one group, then place that
 * group and bind it to a joint.
 */
#include "content/dinos/models/anatomy/Animal.h"

#include "content/dinos/models/anatomy/Face.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Content::Dinos {

namespace {

constexpr int kSkinSides = 10;
constexpr int kFirstBellyRow = 3;

/// `row` counts facets down the flank from the ridge of the back.
Color SkinColor(const Coat& coat, int band, int row) {
    // Tested before the markings, so no stripe or band runs on across the belly.
    if (row >= kFirstBellyRow) {
        return coat.belly;
    }
    const bool odd = band % 2 == 1;
    const bool marked = (coat.markings == Markings::Stripes && odd && row < 2) ||
                        (coat.markings == Markings::Bands && odd) ||
                        (coat.markings == Markings::Saddle && (row == 0 || (odd && row == 1)));
    return marked ? coat.mark : coat.hide;
}

} // namespace

Animal::Animal(const Physique& physique) : physique(physique), spine(physique) {
    spine.AddJoints(model);
    AddSkin();
    AddFace(*this);
    if (physique.coat.markings == Markings::Spots) {
        AddSpots();
    }
}

Engine::Mat4 Animal::HeadFrame() const {
    const Engine::Mat4 atNape = glm::translate(Engine::Mat4(1), spine.At(Spine::kNape).at);
    const Engine::Mat4 pitched = glm::rotate(atNape, glm::radians(physique.head.pitch), Vec3(1, 0, 0));
    // Applied after the pitch, so the shift follows the tilted axes of the head and not those of
    // the model.
    return glm::translate(pitched, Vec3(0, 0.2f, 0.2f) * physique.head.skull.y);
}

Shape Animal::OnHead(const std::function<void()>& build) {
    return model.Group(build).Transform(HeadFrame()).On("Head");
}

Shape Animal::OnJaw(const std::function<void()>& build) {
    return model.Group(build).Transform(HeadFrame()).On("Jaw");
}

Shape Animal::OnSpine(float station, const std::function<void()>& build) {
    const Ring ring = spine.At(station);
    return model.Group(build).At(ring.at).On(ring.joint);
}

void Animal::Along(const Row& row, const std::function<void()>& build) {
    for (int i = 0; i < row.count; ++i) {
        // A lone ornament takes the middle place, which avoids a division by zero and gives it
        // full size. Three with an endScale of 0.8 get shares 0, 0.5 and 1, and so sizes 0.8, 1
        // and 0.8.
        const float share = row.count > 1 ? static_cast<float>(i) / (row.count - 1) : 0.5f;
        const float station = spine.Between(row.from, row.to, share);
        const float scale = glm::mix(row.endScale, 1.0f, std::sin(Engine::kPi * share));
        const Engine::Mat4 skin = spine.Surface(station, row.around);
        const Engine::Quat turn = Engine::Slerp(glm::quat_cast(skin), Engine::Euler(0, 0, -row.around), row.upright);
        Shape shape = model.Group(build);
        shape.Transform(Engine::Compose(skin[3], turn, Vec3(scale))).On(spine.At(station).joint);
        if (row.around != 0) {
            shape.Mirror();
        }
    }
}

void Animal::AddSkin() {
    std::vector<Ring> rings;
    for (const float station : spine.Stations()) {
        rings.push_back(spine.At(station));
    }
    const auto painter = [this](int band, int side) {
        // Folds the ten sides into five rows, so both flanks match: sides 0 and 9 are row 0, sides
        // 4 and 5 row 4.
        return SkinColor(physique.coat, band, std::min(side, kSkinSides - 1 - side));
    };
    model.Loft(rings, painter, kSkinSides);
}

void Animal::AddSpots() {
    const float size = 0.24f * physique.torso.radius.y;
    const auto spot = [&] { model.Disc(size, physique.coat.mark, 6).Scale(0.85f, 1, 1.15f).At(0, 0.14f * size, 0); };
    Along({.from = 0.1f, .to = 0.9f, .count = 3, .around = 19, .endScale = 0.8f, .upright = 0}, spot);
    Along({.from = 0.3f, .to = 0.7f, .count = 2, .around = 55, .endScale = 0.9f, .upright = 0}, spot);
    Along({.from = -0.12f, .to = -0.3f, .count = 2, .around = 19, .endScale = 0.55f, .upright = 0}, spot);
}

} // namespace Content::Dinos
