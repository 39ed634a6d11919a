#include "platform/desktop/DesktopLinkOpener.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <array>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Platform {

std::future<bool> DesktopLinkOpener::Open(const std::string& url) {
    // xdg-open would as readily open a file, or take the text for an option.
    if (!url.starts_with("mailto:") && !Engine::IsSecureUrl(url)) {
        Engine::Log::Warning("Not a web or mail link: {}", url);
        return Answered(false);
    }
    std::string program = "xdg-open";
    std::string link = url;
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (const int error = ::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Engine::Log::Warning("Cannot open a link with xdg-open: {}", std::strerror(error));
        return Answered(false);
    }
    // It ends as soon as it has handed the link on, or with an error when it found nothing to hand it to.
    std::promise<bool> taken;
    std::future<bool> answer = taken.get_future();
    std::thread([opener, taken = std::move(taken)]() mutable {
        int status = 0;
        const bool ended = ::waitpid(opener, &status, 0) == opener;
        taken.set_value(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return answer;
}

} // namespace Platform
