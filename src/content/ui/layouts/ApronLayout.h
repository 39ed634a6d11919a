/*
 * Declares the builder that lays out the apron dialog on an object.
 */
#pragma once

#include "engine/scene/Object.h"

namespace Content {

void BuildApronDialog(Engine::Object& root);

} // namespace Content
