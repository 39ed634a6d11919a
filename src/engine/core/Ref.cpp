/*
 * Throws the error for an empty Ref, naming its type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& type) {
    throw EmptyRefError("used an empty or destroyed " + TypeName(type));
}

} // namespace Engine
