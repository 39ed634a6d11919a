/*
 * Wraps materials as shared constants; Default hands out one pointer, so its users compare equal.
 */
#include "engine/render/Material.h"

namespace Engine {

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = MakeMaterial({});
    return material;
}

MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

} // namespace Engine
