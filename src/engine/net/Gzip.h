#pragma once

#include <string>
#include <string_view>

namespace Engine {

std::string Gzip(std::string_view bytes);
/// Throws when the bytes are not one whole gzip stream.
std::string Gunzip(std::string_view bytes);

} // namespace Engine
