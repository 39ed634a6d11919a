/*
 * Checks how a settings file is laid over the defaults and how an unusable one is refused. Each
 * test writes a file into a temporary folder, loads it, and looks at the settings or at the
 * message of the exception. Refusals have to fit on one line and name the file, and the tests for
 * bad content also make sure that no value from the file is quoted.
 */
#include "platform/Settings.h"

#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Platform {
namespace {

using namespace testing;

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const Testing::TempFolder folder;
    // A folder without settings.json loads without an error, unlike a file that is named
    // explicitly and does not exist, which is refused in the next test.
    EXPECT_EQ(LoadSettings(folder.Path()).baseUrl, "");

    Engine::ReplaceFile(folder / "settings.json",
                        R"({"base_url": "https://a.example/", "ad_unit_ids": {"mopub_manual_rewarded": "m"}})");
    const Settings settings = LoadSettings(folder.Path());
    // The slash at the end of the address is dropped.
    EXPECT_EQ(settings.baseUrl, "https://a.example");
    EXPECT_EQ(settings.adUnitIds.mopubManualRewarded, "m");
    // Nested records are merged member by member: naming one ad unit does not reset its neighbour.
    EXPECT_EQ(settings.adUnitIds.admobManualRewarded, DefaultSettings().adUnitIds.admobManualRewarded);
}

TEST(Settings, ABadFileIsRefusedInOneLineThatQuotesNoValue) {
    const Testing::TempFolder folder;
    const auto file = folder / "mine.json";
    const auto load = [&] { LoadSettings(folder.Path(), file); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("no such file")));

    // The first text and the name in the third contain a line break, which must not reach the
    // message. 3000000000 is above 2147483647, the largest signed 32-bit value.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"ad_id_salt\": \"secret\n", "not JSON"},
        {"[]", "object"},
        {R"({"base_ur\n": "secret"})", "no setting"},
        {R"({"base_url": "http://secret.example"})", "https"},
        {R"({"web_site": "file:///secret"})", "https"},
        {R"({"signature_constant": 3000000000})", "32-bit"},
        {R"({"ad_unit_ids": {"admob_manual_rewarded": 4}})", "string"},
    };
    for (const auto& [text, reason] : cases) {
        Engine::ReplaceFile(file, text);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr(reason),
                                                                  Not(HasSubstr("\n")), Not(HasSubstr("secret")))));
    }
}

TEST(Settings, AFileOverOneMebibyteIsRefusedInOneLineWithoutReadingOn) {
    const Testing::TempFolder folder;
    // Spaces after the braces keep the text valid JSON at any size from 2 bytes up, so size is the
    // sole ground for refusal. 1048576 bytes are accepted and 1048577 are not.
    const auto padded = [](std::size_t size) { return "{}" + std::string(size - 2, ' '); };
    Engine::ReplaceFile(folder / "large.json", padded(std::size_t{1} << 20));
    EXPECT_NO_THROW(LoadSettings(folder.Path(), folder / "large.json"));

    Engine::ReplaceFile(folder / "larger.json", padded((std::size_t{1} << 20) + 1));
    EXPECT_THAT([&] { LoadSettings(folder.Path(), folder / "larger.json"); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("larger.json"), HasSubstr("larger than 1 MiB"), Not(HasSubstr("\n")))));
}

// Each would keep the launch waiting or reading for ever.
TEST(Settings, APipeADeviceOrAFolderIsRefusedInOneLineWithoutWaiting) {
    const Testing::TempFolder folder;
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. /dev/zero opens at once but never ends.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.json");
    for (const auto& file : {folder / "pipe.json", std::filesystem::path("/dev/zero"), folder / "folder.json"}) {
        EXPECT_THAT([&] { LoadSettings(folder.Path(), file); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(file.string()), HasSubstr("not a regular file"), Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace Platform
