/*
 * Finds the object that stands for a renderer when things fade together. `with` is followed one
 * step: if A names B and B names C, A's renderers give B.
 */
#include "engine/render/FadesAsOne.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {

const void* FadesAsOne::WholeOf(const MeshRenderer& renderer) {
    if (const FadesAsOne* whole = renderer.GetObject().GetInParents<FadesAsOne>())
        return whole->with ? whole->with.Get() : whole;
    return &renderer;
}

const FadesAsOne* FadesAsOne::OnePieceOf(const MeshRenderer& renderer) {
    const FadesAsOne* whole = renderer.GetObject().GetInParents<FadesAsOne>();
    if (whole && whole->with)
        whole = whole->with.Get();
    return whole && whole->isOnePiece ? whole : nullptr;
}

} // namespace Engine
