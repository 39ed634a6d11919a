#pragma once

#include <string>

/// The check that keeps foreign ad unit ids from reaching the networks.
namespace ZOLT::Ads::ADHelper {

/// 32 upper-case hexadecimal digits, from the id and the salt of the settings.
std::string CheckIdOf(const std::string& id);
bool VerifyId(const std::string& id, const std::string& checkId);

} // namespace ZOLT::Ads::ADHelper
