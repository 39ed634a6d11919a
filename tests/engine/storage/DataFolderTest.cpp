/*
 * Checks that a folder belongs to one holder at a time, and that replacing a file leaves either
 * the new content or the old, with no draft behind.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DataFolder, BelongsToOneRunningCopyAtATime) {
    const Testing::TempFolder temp;
    const auto path = temp / "new" / "folder";
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
        EXPECT_TRUE(is_empty(path));
    }
    // The inner scope has ended and released the folder, so the same path can be taken again.
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, RefusesAPlaceThatCannotHoldFiles) {
    const Testing::TempFolder temp;
    ReplaceFile(temp / "file", "");
    EXPECT_THROW(DataFolder{temp / "file"}, std::runtime_error);
    EXPECT_THROW(DataFolder{temp / "file" / "below"}, std::runtime_error);
}

TEST(Files, AFailedReplacementLeavesTheOldContent) {
    const Testing::TempFolder temp;
    EXPECT_EQ(ReadFile(temp / "queue"), std::nullopt);
    ReplaceFile(temp / "queue", "old");
    {
        // The new content is twice this figure, so the replacement breaks off partway; the scope
        // ends before the file is read back.
        const Testing::FullDisk fullDisk(1'000'000);
        EXPECT_THROW(ReplaceFile(temp / "queue", std::string(2'000'000, 'n')), std::runtime_error);
    }
    EXPECT_EQ(ReadFile(temp / "queue"), "old");
    EXPECT_FALSE(exists(temp / "queue.new"));
}

} // namespace
} // namespace Engine
