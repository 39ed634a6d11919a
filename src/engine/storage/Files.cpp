#include "engine/storage/Files.h"

#include "engine/storage/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

// Without waiting: a named pipe would hold the game for as long as nobody is at its other end, and no signal would end
// the wait. Only a regular file is taken, which also keeps a device from being read or written for ever.
FileDescriptor OpenRegularFile(const fs::path& path, int flags, const char* action) {
    FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, kPrivateFileMode));
    // A pipe that nobody reads cannot be opened for writing at once.
    if (!file && errno != ENXIO) {
        return file;
    }
    struct stat facts{};
    if (!file || ::fstat(file.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
        throw std::runtime_error(std::string("cannot ") + action + " " + path.string() + ": it is not a regular file");
    }
    return file;
}

// Also narrows a file that an earlier version left open to others, where the file system can.
FileDescriptor OpenPrivately(const fs::path& path, int flags) {
    FileDescriptor file = OpenRegularFile(path, flags | O_WRONLY | O_CREAT, "write");
    if (file) {
        ::fchmod(file.Get(), kPrivateFileMode);
    }
    return file;
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.Get(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
}

void WriteDurably(const fs::path& path, std::string_view content) {
    const FileDescriptor file = OpenPrivately(path, O_TRUNC);
    if (!file) {
        Fail("write", path);
    }
    WriteAll(file, path, content);
    if (::fsync(file.Get()) != 0) {
        Fail("write", path);
    }
}

// A rename survives a power cut only once its folder has reached the disk.
void SyncFolderOf(const fs::path& path) {
    const FileDescriptor folder(::open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t mostBytes) {
    const FileDescriptor file = OpenRegularFile(path, O_RDONLY, "read");
    if (!file) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("read", path);
    }
    std::string content;
    std::array<char, 16384> buffer{};
    while (const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), static_cast<size_t>(count));
            if (content.size() > mostBytes) {
                throw std::length_error(path.string() + " holds more than " + std::to_string(mostBytes) + " bytes");
            }
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = WithSuffix(path, ".new");
    try {
        WriteDurably(draft, content);
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void AppendToFile(const fs::path& path, std::string_view content) {
    const FileDescriptor file = OpenPrivately(path, O_APPEND);
    if (!file) {
        Fail("write", path);
    }
    WriteAll(file, path, content);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

} // namespace Engine
