// "launches" starts the program itself again and again on a virtual screen, and stops it after a moment: on a full disk
// and once the disk has room again, on a damaged store, after a kill, and with a game server that stalls or refuses.
// Each launch must end as a player expects: a quit ends cleanly, a refusal says why in one line, and nothing crashes.
// Several of them side by side, each with its own seed, load the machine as a player's other programs would.
#include "engine/storage/Files.h"
#include "playtest/Player.h"
#include "playtest/proof/ChildProcess.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Playtest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kUsualLaunches = 12;
constexpr auto kLongestRun = 6s;
constexpr auto kLongestQuit = 60s;
/// What the sanitizers end with, so that a report cannot pass for a refusal.
constexpr int kReportedExit = 66;
constexpr std::size_t kShownLines = 40;

enum class Fault { None, FullDisk, Killed, DamagedStore, StalledServer, RefusingServer };

constexpr const char* NameOf(Fault fault) {
    constexpr const char* kNames[] = {"none",          "full disk",      "killed",
                                      "damaged store", "stalled server", "refusing server"};
    return kNames[static_cast<int>(fault)];
}

/// A port on this machine that takes connections and never answers them.
class StalledServer {
public:
    StalledServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (socket_ < 0 || ::bind(socket_, generic, length) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
            ::getsockname(socket_, generic, &length) != 0)
            throw Failure("cannot open a port on this machine");
        port_ = ntohs(address.sin_port);
    }
    StalledServer(const StalledServer&) = delete;
    StalledServer& operator=(const StalledServer&) = delete;
    ~StalledServer() { ::close(socket_); }

    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

/// A port on this machine where nothing listens.
int RefusingPort() {
    return StalledServer().Port();
}

/// A virtual screen for as long as it lives.
class VirtualScreen {
public:
    VirtualScreen() {
        display_ = server_.ReadLine().value_or("");
        if (display_.empty())
            throw Failure("Xvfb did not start");
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    // So that it removes its socket.
    ~VirtualScreen() {
        server_.Signal(SIGTERM);
        server_.Wait();
    }

    const std::string& Display() const { return display_; }

private:
    ChildProcess server_{
        {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x800x24 -nolisten tcp -noreset 2>/dev/null"}};
    std::string display_;
};

struct Ending {
    int code = 0;
    std::vector<std::string> lines; ///< what it printed on its error stream
};

class Launcher {
public:
    explicit Launcher(const Options& options) : folder_(options.dataFolder / "launched"), chance_(options.seed) {
        fs::remove_all(folder_);
    }

    void Launch(Fault fault) {
        Prepare(fault);
        const auto stopAfter = std::uniform_int_distribution<std::int64_t>(0, kLongestRun / 1ms)(chance_) * 1ms;
        const Ending ending = Run(fault, stopAfter);
        Judge(fault, ending, stopAfter);
    }

    /// For each fault, how often its launches quit, were refused, or were ended by the signal itself.
    std::map<std::string, std::map<std::string, int>> endings;

private:
    void Prepare(Fault fault) {
        fs::create_directories(folder_);
        fs::remove(folder_ / "settings.json");
        const auto serveFrom = [&](int port) {
            Engine::ReplaceFile(folder_ / "settings.json",
                                fmt::format(R"({{"base_url": "http://127.0.0.1:{}"}})", port));
        };
        if (fault == Fault::StalledServer)
            serveFrom(stalled_.Port());
        if (fault == Fault::RefusingServer)
            serveFrom(RefusingPort());
        if (fault == Fault::DamagedStore)
            Damage(folder_ / "prefs.sqlite3");
    }

    /// Writes noise over some of it, where the pages of the table are.
    void Damage(const fs::path& store) {
        std::string bytes = Engine::ReadFile(store).value_or("");
        if (bytes.size() < 2)
            return;
        const std::size_t from =
            std::uniform_int_distribution<std::size_t>(bytes.size() / 2, bytes.size() - 1)(chance_);
        for (std::size_t i = from; i < std::min(bytes.size(), from + 512); ++i)
            bytes[i] = static_cast<char>(chance_());
        Engine::ReplaceFile(store, bytes);
    }

    Ending Run(Fault fault, std::chrono::milliseconds stopAfter) {
        const std::string exit = fmt::format("exitcode={}", kReportedExit);
        // Its error stream comes through the pipe, and its output goes nowhere. A file that cannot grow is a full disk.
        ChildProcess game({"sh", "-c", "trap '' XFSZ; ulimit -f \"$0\"; exec \"$@\" 2>&1 >/dev/null",
                           fault == Fault::FullDisk ? "0" : "unlimited", "env", "-u", "WAYLAND_DISPLAY",
                           "DISPLAY=:" + screen_.Display(), "ALSOFT_DRIVERS=null",
                           "ASAN_OPTIONS=detect_leaks=0:" + exit, "UBSAN_OPTIONS=print_stacktrace=1:" + exit,
                           "TSAN_OPTIONS=halt_on_error=1:" + exit, ChildProcess::Sibling("tarnwick"), "--data-dir",
                           folder_, "--window", "360x640"});
        const auto stopAt = std::chrono::steady_clock::now() + stopAfter;
        while (std::chrono::steady_clock::now() < stopAt && !game.HasEnded())
            std::this_thread::sleep_for(10ms);
        game.Signal(fault == Fault::Killed ? SIGKILL : SIGTERM);
        for (const auto end = std::chrono::steady_clock::now() + kLongestQuit; !game.HasEnded();) {
            if (std::chrono::steady_clock::now() > end) {
                game.Signal(SIGKILL);
                throw Failure(fmt::format("the game did not quit within {} s of being asked ({})", kLongestQuit / 1s,
                                          NameOf(fault)));
            }
            std::this_thread::sleep_for(10ms);
        }
        Ending ending{.code = game.Wait()};
        while (std::optional<std::string> line = game.ReadLine())
            ending.lines.push_back(std::move(*line));
        return ending;
    }

    void Judge(Fault fault, const Ending& ending, std::chrono::milliseconds stopAfter) {
        // Warnings may come first, and the reason last.
        const bool refused =
            ending.code == EXIT_FAILURE && !ending.lines.empty() && ending.lines.back().starts_with("tarnwick: ");
        const bool sound = (fault == Fault::Killed && ending.code == -SIGKILL) || ending.code == 0 ||
                           // before it could take the signal
                           ending.code == -SIGTERM || (fault == Fault::FullDisk && refused);
        ++endings[NameOf(fault)][refused ? "refused" : ending.code == 0 ? "quit" : "stopped"];
        if (sound)
            return;
        // A report begins with what went wrong, and where.
        std::string said;
        for (std::size_t i = 0; i < std::min(ending.lines.size(), kShownLines); ++i)
            said += "\n    " + ending.lines[i];
        throw Failure(fmt::format("a launch with {}, stopped after {} ms, ended with {}; it said:{}", NameOf(fault),
                                  stopAfter / 1ms, ending.code, said));
    }

    fs::path folder_;
    std::mt19937_64 chance_;
    VirtualScreen screen_;
    StalledServer stalled_;
};

} // namespace

void PlayLaunches(Player& player) {
    const int launches = player.GetOptions().launches.value_or(kUsualLaunches);
    Launcher launcher(player.GetOptions());
    // A full disk and a kill are each followed by an ordinary launch, which must find the game as it was.
    constexpr Fault kTurns[] = {Fault::None, Fault::FullDisk,     Fault::None,          Fault::Killed,
                                Fault::None, Fault::DamagedStore, Fault::StalledServer, Fault::RefusingServer};
    for (int launch = 0; launch < launches; ++launch)
        launcher.Launch(kTurns[launch % std::size(kTurns)]);
    player.notes["launches"] = launches;
    player.notes["endings"] = launcher.endings;
}

} // namespace Playtest
