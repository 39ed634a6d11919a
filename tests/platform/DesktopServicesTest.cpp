/*
 * Checks the desktop services against a real folder: the identity of an installation, journals,
 * the remote configuration file, locales, links and signatures. The service tests install
 * everything into a temporary folder that outlives each launch, so a second launch sees what the
 * first one left. The locale and link tests steer the code through environment variables, which
 * are shared by the whole process.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/storage/Files.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/NativeSigner.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "platform/local/Journal.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <cstdlib>

namespace Platform {
namespace {

class DesktopServicesTest : public EngineTest {
protected:
    // Replaces the runtime and installs the services anew on the same folder, as a restart would.
    // References from an earlier call must not be used after the next one.
    Services& Launch() {
        runtime.emplace();
        InstallDesktopServices(DefaultSettings(), folder.Path());
        return Current();
    }

    Testing::TempFolder folder;
};

TEST_F(DesktopServicesTest, AnInstallationHasOneFirstRunAndOneId) {
    EXPECT_TRUE(Launch().device->IsFirstRun());
    const std::string id = Current().attribution->DeviceId();
    EXPECT_EQ(id.size(), 36);

    EXPECT_FALSE(Launch().device->IsFirstRun());
    EXPECT_EQ(Current().attribution->DeviceId(), id);
}

TEST_F(DesktopServicesTest, JournalsStayBoundedAndHoldNoKey) {
    Analytics& analytics = *Launch().analytics;
    analytics.Start({.appKey = "secret", .channel = "shop"});
    // Taking the value needs the journal to exist, so the search cannot pass merely because
    // nothing was written.
    EXPECT_EQ(Engine::ReadFile(folder / "analytics.log").value().find("secret"), std::string::npos);

    // 300 events of 4000 characters come to about 1.2 MB, and each name holds a byte that is not
    // valid UTF-8, which must not stop the journal.
    for (int i = 0; i < 300; ++i) {
        analytics.SendEvent("not UTF-8: \xff", std::string(4000, 'l'));
    }
    EXPECT_LE(file_size(folder / "analytics.log"), Journal::kMaxFileBytes);
    // file_size throws when the file does not exist, so this also proves that the older part was
    // set aside.
    EXPECT_LE(file_size(folder / "analytics.log.old"), Journal::kMaxFileBytes);
}

TEST_F(DesktopServicesTest, TheRemoteConfigurationIsAFileThatMayBeBroken) {
    RemoteConfig& remote = *Launch().remoteConfig;
    remote.SetDefaults({{"interval", "60"}, {"other", "7"}});
    // A file that cannot be parsed makes the fetch report false and leaves the default of 60 in
    // force.
    Engine::ReplaceFile(folder / "remote_config.json", "{broken");
    EXPECT_FALSE(remote.FetchAndActivate().Result());
    EXPECT_EQ(remote.GetInteger("interval"), 60);

    Engine::ReplaceFile(folder / "remote_config.json", R"({"interval": 30, "on": true})");
    EXPECT_TRUE(remote.FetchAndActivate().Result());
    EXPECT_EQ(remote.GetInteger("interval"), 30);
    // Absent from the file, so the default survives a fetch that succeeded.
    EXPECT_EQ(remote.GetInteger("other"), 7);
    EXPECT_TRUE(remote.GetBoolean("on"));
}

TEST(DesktopDevice, TurnsLocalesIntoLanguageTags) {
    // Columns are LANGUAGE, LC_ALL, LANG and the expected list. Encodings and modifiers are cut
    // off, pt_BR named twice appears once, zh_MO gets the traditional script and plain zh the
    // simplified one, and C becomes en.
    const std::array<const char*, 4> cases[] = {
        {"pt_BR:es", "", "pt_BR.UTF-8", "pt-BR,es"},
        {"", "ru_RU.UTF-8", "ja_JP@x", "ru-RU,ja-JP"},
        {"zh_MO:zh", "", "C.UTF-8", "zh-Hant-MO,zh-Hans,en"},
        {"", "", "", "en"},
    };
    for (const auto& [language, all, lang, expected] : cases) {
        ::setenv("LANGUAGE", language, 1);
        ::setenv("LC_ALL", all, 1);
        ::setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopDevice::PreferredLanguages(), expected);
    }
}

TEST(DesktopLinkOpener, SaysWhenNothingCouldOpenALink) {
    const Testing::TempFolder folder;
    // Copied into a string because setenv may invalidate what getenv returned. With PATH reduced
    // to the temporary folder, the script written below is the sole xdg-open to be found.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", folder.Path().c_str(), 1);
    struct Case {
        const char* opener; ///< what xdg-open does, if there is one
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"exit 0", "https://tarnwick.example/privacy", true},
        {"exit 3", "mailto:help@tarnwick.example", false}, // what xdg-open says when it finds no program
        {nullptr, "https://tarnwick.example/privacy", false},
        {"exit 0", "file:///etc/passwd", false},
    };
    for (const auto& [opener, url, taken] : cases) {
        // Clears away the script of the previous case, so that the case with a null opener really
        // has none.
        std::filesystem::remove(folder / "xdg-open");
        if (opener) {
            Engine::ReplaceFile(folder / "xdg-open", fmt::format("#!/bin/sh\n{}\n", opener));
            std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        }
        // The last case has an opener that would succeed, so its false shows that the file URL
        // itself is refused.
        EXPECT_EQ(DesktopLinkOpener().Open(url).get(), taken) << (opener ? opener : "no xdg-open") << " " << url;
    }
    ::setenv("PATH", path.c_str(), 1);
}

TEST(NativeSigner, SignsWithTheLibraryOrSaysThatItIsMissing) {
    // printf 7:abc:3:1000 | openssl dgst -sha256 -hmac 42
    EXPECT_EQ(NativeSigner().Sign(7, "abc", 3, 1000, 42),
              "7.81d599ffad8ec01b9ddf91f1a0ab4efc57cca18154f1e35d811e0f3575ffa50d");

    // Building a signer on a path with no library does not fail; the error comes when it is asked
    // to sign.
    NativeSigner missing("/nowhere/libapp_utils.so");
    EXPECT_THROW(missing.Sign(7, "abc", 3, 1000, 42), std::runtime_error);
}

} // namespace
} // namespace Platform
