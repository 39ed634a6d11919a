#include "platform/desktop/DesktopLinkOpener.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <array>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

void DesktopLinkOpener::Open(const std::string& url) {
    std::erase_if(openers_, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    // xdg-open would as readily open a file, or take the text for an option.
    if (!url.starts_with("mailto:") && !Engine::IsSecureUrl(url)) {
        Engine::Log::Warning("Not a web or mail link: {}", url);
        return;
    }
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (const int error = ::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Engine::Log::Warning("Cannot open a link with xdg-open: {}", std::strerror(error));
        return;
    }
    openers_.push_back(opener);
}

} // namespace Platform
