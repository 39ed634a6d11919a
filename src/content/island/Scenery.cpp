/*
 * Builds each kind of scenery once, on the first lookup, and from then on copies its mesh into
 * tiles. Place and PostsOf apply the same scale, turn and shift, one to the mesh and one to the
 * posts, and must stay in step, or the avatar would be stopped beside what is drawn.
 */
#include "content/island/Scenery.h"

#include <algorithm>
#include <utility>

namespace Content::Island {

Scenery::Scenery(float radius, std::vector<Post> posts, const std::function<void(Model&)>& build)
    : radius(radius), posts(std::move(posts)) {
    build(model);
    // The extent can be measured only after `build` has filled the model.
    const auto [low, high] = model.Extent();
    height = high.y;
    reach = std::max({-low.x, -low.z, high.x, high.z});
}

const Scenery& SceneryNamed(std::string_view kind) {
    static const SceneryKinds kinds = [] {
        SceneryKinds all = Trees();
        // `merge` leaves behind a kind whose name is already taken, and it is then lost without an
        // error, so names must be unique across the families.
        all.merge(Undergrowth());
        all.merge(Rocks());
        all.merge(Furniture());
        return all;
    }();
    return kinds.at(kind);
}

void Place(Model& model, const Placement& placement, float y) {
    // The move comes last, so that the scenery scales and turns about its own foot.
    model.Add(SceneryNamed(placement.kind).model)
        .Scale(placement.scale)
        .Turn(0, placement.turn, 0)
        .At(AtHeight(placement.at, y));
}

std::vector<Post> PostsOf(const Placement& placement) {
    const Engine::Quat turn = Engine::Euler(0, placement.turn, 0);
    std::vector<Post> posts;
    for (const Post& post : SceneryNamed(placement.kind).posts) {
        const Vec3 at = turn * Vec3(post.at.x, 0, post.at.y) * placement.scale;
        posts.push_back({placement.at + XZ(at), post.radius * placement.scale, post.height * placement.scale,
                         post.base * placement.scale});
    }
    return posts;
}

Shape Frond(Model& model, Vec3 size, float tipHeight, Color color) {
    const Vec3 rib{0, size.y, size.z * 0.5F};
    const Vec3 tip{0, tipHeight, size.z};
    // The edges hang below the rib by 0.22 of the width, which makes the fold; the darker right
    // half keeps it visible.
    const Vec3 right{size.x / 2, size.y - size.x * 0.22F, size.z * 0.52F};
    const Vec3 left{-right.x, right.y, right.z};
    const Color shaded = Palette::Shade(color, 0.9F);
    return model.Group([&] {
        model.Face({Vec3(0), left, rib}, color);
        model.Face({left, tip, rib}, color);
        model.Face({Vec3(0), rib, right}, shaded);
        model.Face({rib, tip, right}, shaded);
    });
}

Shape Lump(Model& model, Vec3 size, Color color, int seed, int sides) {
    // The profile is one unit wide and high, so `size` gives the final measures. Roughening comes
    // before scaling and grows with the lump.
    return model.Lathe({{0.38F, 0}, {0.5F, 0.38F}, {0.36F, 0.82F}, {0, 1}}, color, sides)
        .Roughen(0.06F, seed)
        .Scale(size.x, size.y, size.z)
        .Dapple(0.04F, seed);
}

} // namespace Content::Island
