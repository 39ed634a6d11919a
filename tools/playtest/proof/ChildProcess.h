#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// Another program, whose output is read line by line. It never outlives this object, nor this process.
class ChildProcess {
public:
    /// The program, found on the PATH unless it is a path, and its arguments.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// One of the programs that were built with the running one.
    static std::filesystem::path Sibling(std::string_view name);

    /// Waits for the next whole line; none once the output has ended.
    std::optional<std::string> ReadLine();
    void Signal(int number) const;
    bool HasEnded();
    /// Waits for the end, and gives the exit code, or minus the number of the signal that ended it.
    int Wait();

private:
    void Reap(int options);

    pid_t id_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
    std::optional<int> outcome_;
};

} // namespace Playtest
