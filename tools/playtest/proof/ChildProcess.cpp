/*
 * Runs a command in a forked process and reads its standard output through a pipe, one line at a
 * time. Reap alone collects the exit status and stores it in outcome_. From then on Signal sends
 * nothing and Wait returns the stored value, so an id the system may have given to another process
 * is left alone.
 */
#include "playtest/proof/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace Playtest {
namespace {

constexpr int kNotFound = 127;

int Checked(int result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

} // namespace

// The argument pointers lead into the strings of command, which live until the constructor
// returns, well past the fork.
ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC closes both original ends when the new program starts; the copy made by dup2 lacks
    // the flag and stays open.
    Checked(::pipe2(ends.data(), O_CLOEXEC), "pipe");
    id_ = Checked(::fork(), "fork");
    if (id_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDOUT_FILENO);
        ::execvp(arguments.front(), arguments.data());
        ::_exit(kNotFound);
    }
    ::close(ends[1]);
    output_.reset(::fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

std::filesystem::path ChildProcess::Sibling(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A last line without a newline is dropped.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int letter = std::fgetc(output_.get()); letter != EOF; letter = std::fgetc(output_.get())) {
        if (letter == '\n')
            return line;
        line += static_cast<char>(letter);
    }
    return std::nullopt;
}

void ChildProcess::Signal(int number) const {
    if (!outcome_)
        ::kill(id_, number);
}

bool ChildProcess::HasEnded() {
    Reap(WNOHANG);
    return outcome_.has_value();
}

int ChildProcess::Wait() {
    while (!outcome_)
        Reap(0);
    return *outcome_;
}

// Exit code 3 is stored as 3, a SIGKILL as -9.
void ChildProcess::Reap(int options) {
    int status = 0;
    if (!outcome_ && ::waitpid(id_, &status, options) == id_)
        outcome_ = WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace Playtest
