#pragma once

namespace Content {

/// Puts the HUD into the park scene.
void RegisterHud();

} // namespace Content
