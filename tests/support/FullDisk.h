#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, no file that this process writes can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t maxFileBytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &original_);
        const rlimit lowered{maxFileBytes, original_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &original_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit original_{};
};

} // namespace Testing
