/*
 * Describes a Linux desktop in the terms that a phone would use. The constructor gathers the facts
 * once from procfs, sysfs and system calls, and settles the installation id through a file in the
 * data folder. The processor name and the preferred languages are instead read anew at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/TextValue.h"
#include "engine/core/Uuid.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform {
namespace {

constexpr long kBytesPerMb = 1024L * 1024;

// Gives the value of the first line that starts with the name, so on a machine with several cores
// the first one listed speaks for all. "cpu MHz : 2400.5" gives "2400.5"; a missing file or field
// gives an empty text, which the constructor turns into 0 MHz.
std::string ProcessorField(std::string_view name) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        if (const size_t colon = line.find(':'); line.starts_with(name) && colon != std::string::npos) {
            return std::string(Engine::Trim(std::string_view(line).substr(colon + 1)));
        }
    }
    return {};
}

std::string Model() {
    std::string model;
    // A file that cannot be opened leaves the text empty, which becomes "PC" below.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

// "zh_TW.UTF-8" gives "zh-Hant-TW": a phone names the script of Chinese, and a locale only implies it.
std::string LanguageTag(std::string_view locale) {
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    if (tag == "zh" || tag.starts_with("zh-")) {
        const bool traditional = tag == "zh-TW" || tag == "zh-HK" || tag == "zh-MO";
        // Position 2 is just after "zh", so "zh-CN" becomes "zh-Hans-CN" and a bare "zh" becomes
        // "zh-Hans".
        tag.insert(2, traditional ? "-Hant" : "-Hans");
    }
    return tag == "C" || tag == "POSIX" ? "en" : tag;
}

} // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, GraphicsFacts graphics)
    : facts_{.model = Model(),
             .operatingSystem = OperatingSystem(),
             .memoryMb = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / kBytesPerMb),
             .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
             .processorMhz = static_cast<int>(Engine::TryParseNumber<double>(ProcessorField("cpu MHz")).value_or(0)),
             .graphics = std::move(graphics)} {
    const std::filesystem::path idFile = dataFolder / "installation_id";
    const auto storedId = Engine::ReadFile(idFile);
    // The id file doubles as the mark of an earlier launch. The flag is taken before the file is
    // written below, and so holds for the whole of the first run.
    isFirstRun_ = !storedId;
    installationId_ = storedId ? *storedId : Engine::NewUuid();
    if (isFirstRun_) {
        Engine::ReplaceFile(idFile, installationId_);
    }
}

std::string DesktopDevice::ProcessorName() {
    return ProcessorField("model name");
}

// Goes through the variables in order of preference and keeps the first mention of each language.
// LANGUAGE="pt_BR:en" with LANG="pt_BR.UTF-8" gives "pt-BR,en", as the second pt-BR is dropped.
std::string DesktopDevice::PreferredLanguages() {
    std::vector<std::string> tags;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LANG"}) {
        // getenv gives null for a variable that is not set, which counts as an empty list.
        const char* locales = std::getenv(variable);
        for (const std::string_view locale : Engine::Split(locales != nullptr ? locales : "", ':')) {
            std::string tag = LanguageTag(locale);
            if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) {
                tags.push_back(std::move(tag));
            }
        }
    }
    return tags.empty() ? "en" : fmt::format("{}", fmt::join(tags, ","));
}

} // namespace Platform
