#pragma once

namespace Engine {
class Object;
}

namespace Sandbox {

/// A bare yard with every one of the probes. The cat walks to the pointer and the dog follows it, while the chicken
/// crosses the yard once. W, A, S and D push the crate onto the pad, and A also turns the arrow to the next post.
void BuildYard(Engine::Object& scene);

} // namespace Sandbox
