#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

/// Each language that the game speaks, as the device names it, for a test run once in each.
inline auto EveryLanguage() {
    return testing::Values("en", "zh-Hans", "zh-Hant", "ja", "ko", "ru", "es", "pt");
}

/// The name of a test run in a language: "zh-Hans" as "zh_Hans", a name that a test may have.
inline std::string LanguageTestName(const testing::TestParamInfo<std::string>& test) {
    std::string name = test.param;
    std::ranges::replace(name, '-', '_');
    return name;
}
