/*
 * Starts the running program again as a child process and reads its figures back from its standard
 * output. RunAgain spawns the child with a pipe for its output, drains the pipe through ReadAll,
 * and then collects the exit status. A child that cannot be started or does not succeed becomes an
 * exception.
 */
#include "Trials.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace Bench {
namespace {

std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    // A count of 0 means that the writing end has been closed everywhere; an error gives -1 and
    // ends the loop as well.
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), count);
    return text;
}

} // namespace

Figures RunAgain(const std::vector<std::string>& arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The list holds pointers into program and arguments, so both must stay unchanged until the
    // spawn. It has to end with a null pointer.
    std::vector<char*> argv{program.data()};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process kept its own copy of the writing end open, the reading below would never
    // come to an end.
    close(ends[1]);
    // Read before waiting: a child that fills the pipe stops until somebody empties it, and would
    // not exit.
    const std::string output = ReadAll(ends[0]);
    close(ends[0]);

    int status = 0;
    // A failed spawn leaves no child to wait for, so that is tested first. A status other than 0
    // covers both an error code and death by a signal.
    if (error != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(arguments.front() + " failed");
    // Searching from the last character but one skips the closing newline. In "log\n{}\n", of
    // length 7, the search from 5 finds 3, and the text from 4 is parsed. With a single line
    // nothing is found, and adding 1 wraps round to 0, the whole text.
    return Figures::parse(output.substr(output.rfind('\n', output.size() - 2) + 1));
}

} // namespace Bench
