/*
 * Returns the version text that the build supplies as a macro.
 */
#include "platform/AppInfo.h"

std::string_view Platform::AppInfo::Version() {
    return TARNWICK_VERSION;
}
