#pragma once

namespace TWGame {

/// Names one of the three piers.
enum class WharfTag { Wharf1, Wharf2, Wharf3, Unknown };

} // namespace TWGame
