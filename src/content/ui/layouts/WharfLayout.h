/*
 * Declares the builder that is registered as the template "WharfDialog".
 */
#pragma once

namespace Engine {
class Object;
}

namespace Content {

void BuildWharfDialog(Engine::Object& root);

} // namespace Content
