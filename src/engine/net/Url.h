#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Escapes every byte but letters, digits and "-._~", so that the text can stand as one value in a URL.
std::string PercentEncode(std::string_view text);

/// Whether a request may go to this URL: HTTPS to anywhere, plain HTTP only to this machine.
bool IsSecureUrl(const std::string& url);

} // namespace Engine
