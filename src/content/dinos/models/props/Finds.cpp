/*
 * Supplies the bone and the egg's outline and colours to several models, so that a find looks the
 * same in each.
 */
#include "content/dinos/models/props/Finds.h"

namespace Content::Dinos {

Shape LongBone(Model& model, float length) {
    return model
        .Group([&] {
            model.Rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.085f, Palette::Bone, 6);
            for (const float y : {-0.08f, 0.08f}) {
                model.Ball(0.125f, Palette::Cream, 6).At(0.4f, y, 0).Mirror();
            }
        })
        .Scale(length);
}

const std::vector<ProfilePoint>& EggProfile() {
    static const std::vector<ProfilePoint> profile{{0, 0},         {0.23f, 0.06f}, {0.36f, 0.2f},  {0.39f, 0.37f},
                                                   {0.36f, 0.56f}, {0.29f, 0.75f}, {0.17f, 0.92f}, {0, 1}};
    return profile;
}

Color EggColor(int band) {
    return band == 2 ? Palette::Teal : band == 5 ? Palette::Orange : Palette::Cream;
}

} // namespace Content::Dinos
