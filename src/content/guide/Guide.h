#pragma once

namespace Content {

/// Puts the guidance arrow on the avatar, a marker on each step of the beginner guide, and a navigation point on every
/// nest and on the research centre.
void RegisterGuide();

} // namespace Content
