/*
 * Identity of the program as compile-time constants, with the version behind a function and the
 * development flag decided by NDEBUG.
 */
#pragma once

#include <string_view>

/// What this build calls itself.
namespace Platform::AppInfo {

inline constexpr std::string_view kId = "com.zolt.tarnwick";
inline constexpr std::string_view kName = "Tarnwick";

std::string_view Version();

#ifdef NDEBUG
inline constexpr bool kIsDevelopmentBuild = false;
#else
inline constexpr bool kIsDevelopmentBuild = true;
#endif

} // namespace Platform::AppInfo
