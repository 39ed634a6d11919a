#pragma once

#include <string>
#include <string_view>

namespace TWGame {

/// What the player knows a nest by. One that could have housed anything is called after the first common species that
/// moved in.
std::string NestTitle(std::string_view nestID);

} // namespace TWGame
