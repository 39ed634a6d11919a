/*
 * Replays the stored fuzz cases as an ordinary test: each folder goes to the reader paired with
 * it, and a file whose reader throws is named in the failure.
 */
#include "engine/storage/Files.h"
#include "fuzz/readers/Readers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzCasesTest, TheSeedsAndAllThatTheFuzzerHasFoundAreReadSafely) {
    for (const auto& [folder, read] :
         {std::pair{"save", &ReadSave}, {"reply", &ReadReply}, {"ad_config", &ReadAdConfig}}) {
        for (const fs::path& file : fs::directory_iterator(fs::path(TARNWICK_TESTS_FOLDER) / "fuzz/cases" / folder))
            EXPECT_NO_THROW(read(Engine::ReadFile(file).value())) << file;
    }
}

} // namespace
} // namespace Fuzz
