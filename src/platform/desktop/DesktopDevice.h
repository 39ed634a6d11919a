#pragma once

#include "platform/Device.h"

#include <filesystem>
#include <string>

namespace Platform {

/// This computer, as Linux describes it. An installation is a data folder: its first launch leaves an id there.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const std::filesystem::path& dataFolder, GraphicsFacts graphics);

    const DeviceFacts& Facts() const override { return facts_; }
    bool IsFirstRun() const override { return isFirstRun_; }

    const std::string& InstallationId() const { return installationId_; }
    static std::string ProcessorName();
    /// Language tags from LANGUAGE, LC_ALL and LANG, best first and separated by commas: "pt-BR,en-US".
    static std::string PreferredLanguages();

private:
    DeviceFacts facts_;
    std::string installationId_;
    bool isFirstRun_ = false;
};

} // namespace Platform
