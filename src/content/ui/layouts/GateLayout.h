/*
 * Declares the function that builds the gate's dialog onto a given object.
 */
#pragma once

namespace Engine {
class Object;
}

namespace Content {

void BuildGateDialog(Engine::Object& root);

} // namespace Content
