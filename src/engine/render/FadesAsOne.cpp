#include "engine/render/FadesAsOne.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {

const void* FadesAsOne::WholeOf(const MeshRenderer& renderer) {
    if (const FadesAsOne* whole = renderer.GetObject().GetInParents<FadesAsOne>())
        return whole;
    return &renderer;
}

} // namespace Engine
