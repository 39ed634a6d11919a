#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The engine log. Warnings and worse go to the terminal; everything goes to the log file once there is one.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

/// Also writes to this file from now on, which is kept to a bounded size. An empty path ends that.
void SetFile(const std::filesystem::path& file);

/// Puts what was logged so far into the file; warnings and worse get there at once by themselves.
void Flush();

/// Records an exception that nothing handled. `where` names the object or the system that it escaped from.
void Exception(std::string_view where, const std::exception& error);

/// Prints nothing in a release build.
template <typename... Args>
void Debug([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifndef NDEBUG
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
#endif
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`; an exception that leaves it is logged and goes no farther.
template <typename Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        Exception(where, error);
    }
}

/// Keeps the lines of at least a given level that are logged while it lives.
class Capture {
public:
    explicit Capture(Level least = Level::Info);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    friend void Write(Level level, std::string_view text);

    Level least_;
    std::vector<std::string> lines_;
};

} // namespace Engine::Log
