/*
 * Creates and claims the folder that holds saved state. The constructor makes the path absolute,
 * creates what is missing, opens the folder and locks that descriptor, so the claim lasts as long
 * as lock_ does. DefaultPath only works out a path from the environment and creates nothing.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Like `fs::create_directories`, but what it creates is the player's alone. A folder that is there already is left as
// it is: the player may have chosen to share it.
void CreateFolders(const fs::path& path, std::error_code& error) {
    std::error_code absent;
    // The recursion ends at a folder that exists, or at the root, which is its own parent. With
    // only /home present, /home/a/b makes a first and then b.
    if (fs::is_directory(path, absent) || path == path.parent_path()) {
        return;
    }
    CreateFolders(path.parent_path(), error);
    if (error || ::mkdir(path.c_str(), S_IRWXU) == 0) {
        return;
    }
    // Another process may have made the folder since the check above, so EEXIST counts as success
    // when a directory is there. A file in its place gives ENOTDIR.
    const int code = errno;
    if (code != EEXIST || !fs::is_directory(path, absent)) {
        error.assign(code == EEXIST ? ENOTDIR : code, std::generic_category());
    }
}

// The folder itself is what gets locked, so a refused launch leaves no file behind.
int OpenWritableFolder(const fs::path& path) {
    std::error_code error;
    CreateFolders(path, error);
    if (!error) {
        const bool writable = ::access(path.c_str(), W_OK | X_OK) == 0;
        // A directory cannot be opened for writing, hence the separate access check. When that
        // fails, open is skipped and errno still holds the reason.
        const int descriptor = writable ? ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (descriptor >= 0) {
            return descriptor;
        }
        error.assign(errno, std::generic_category());
    }
    throw std::system_error(error, "cannot write to the data folder " + path.string());
}

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? value : fs::path();
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)), lock_(OpenWritableFolder(path_)) {
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (::flock(lock_.Get(), LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const int code = errno;
    if (code == EWOULDBLOCK) {
        throw std::runtime_error("another running copy is using the data folder " + path_.string());
    }
    throw std::system_error(code, std::generic_category(), "cannot lock the data folder " + path_.string());
}

fs::path DataFolder::DefaultPath(std::string_view programName) {
    if (const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / programName;
    }
    if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / programName;
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

} // namespace Engine
