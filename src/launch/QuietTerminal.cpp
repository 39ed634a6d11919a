#include "launch/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace Launch {

QuietTerminal::QuietTerminal() : original_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original_ < 0)
        return;
    if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

QuietTerminal::~QuietTerminal() {
    if (original_ < 0)
        return;
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
}

} // namespace Launch
