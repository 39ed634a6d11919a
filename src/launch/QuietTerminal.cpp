#include "launch/QuietTerminal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define TARNWICK_SANITIZED 1
#endif
#endif

namespace Launch {
namespace {

constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};
/// The reason for a death comes last, after whatever came before it.
constexpr off_t kMostBytesPassedOn = off_t{1} << 20;
constexpr std::size_t kMostLinesLogged = 40;

// What a signal handler reads. Nothing else may be touched there.
std::atomic<int> heldIn = -1;
std::atomic<int> terminalAt = -1;
struct sigaction handlersBefore[std::size(kFatalSignals)];
std::atomic<bool> living = false;

void WriteAll(int descriptor, const char* bytes, ssize_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, static_cast<size_t>(count));
        if (written < 0 && errno != EINTR)
            return;
        if (written > 0) {
            bytes += written;
            count -= written;
        }
    }
}

/// Gives the stream back and passes on what was held, or its end. Fit for a signal handler: it allocates nothing.
void ReleaseToTerminal() {
    const int held = heldIn.exchange(-1);
    if (held < 0)
        return;
    ::dup2(terminalAt.load(), STDERR_FILENO);
    struct stat facts{};
    off_t at = ::fstat(held, &facts) == 0 ? std::max<off_t>(0, facts.st_size - kMostBytesPassedOn) : 0;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::pread(held, buffer, sizeof buffer, at)) > 0; at += count)
        WriteAll(STDERR_FILENO, buffer, count);
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i], &handlersBefore[i], nullptr);
}

void OnFatalSignal(int number, siginfo_t* info, void* /*context*/) {
    const int saved = errno;
    ReleaseToTerminal();
    RestoreHandlers();
    // A fault comes again as soon as this returns, and meets the handler from before; a signal that was sent, as by
    // abort(), is sent again.
    if (info == nullptr || info->si_code <= 0)
        ::raise(number);
    errno = saved;
}

void InstallHandlers() {
    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i], &action, &handlersBefore[i]);
}

std::string ReadAllHeld(int held) {
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::pread(held, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer, static_cast<size_t>(count));
    return text;
}

} // namespace

QuietTerminal::QuietTerminal(std::string who) : who_(std::move(who)) {
    if (living.exchange(true))
        return;
    // Above the standard streams, should one of them be closed. The held text stays in memory: a full disk cannot
    // lose it, and a library can never be kept waiting for room.
    terminal_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    held_ = terminal_ >= 0 ? ::memfd_create("said while starting", MFD_CLOEXEC) : -1;
    if (held_ < 0) {
        if (terminal_ >= 0)
            ::close(terminal_);
        terminal_ = -1;
        living = false;
        return;
    }
    terminalAt = terminal_;
    heldIn = held_;
    InstallHandlers();
#ifdef TARNWICK_SANITIZED
    __sanitizer_set_death_callback(ReleaseToTerminal);
#endif
    ::dup2(held_, STDERR_FILENO);
}

QuietTerminal::~QuietTerminal() {
    if (held_ < 0)
        return;
    ::dup2(terminal_, STDERR_FILENO);
    // Unless a signal handler has passed it on already.
    const std::string said = heldIn.exchange(-1) == held_ ? ReadAllHeld(held_) : "";
#ifdef TARNWICK_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    RestoreHandlers();
    ::close(held_);
    ::close(terminal_);
    terminalAt = -1;
    living = false;

    std::size_t lines = 0;
    for (std::string_view rest = said; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty() && ++lines <= kMostLinesLogged)
            Engine::Log::Info("{} said: {}", who_, line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    if (lines > kMostLinesLogged)
        Engine::Log::Info("{} said {} lines more", who_, lines - kMostLinesLogged);
}

} // namespace Launch
