#pragma once

namespace Launch {

/// Mutes the standard error stream for as long as it lives. Graphics and sound drivers fill the terminal with their
/// own complaints while they look for a device, which would bury the one line that we have to say about it.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int original_;
};

} // namespace Launch
