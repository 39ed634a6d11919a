#pragma once

#include <string>

namespace Launch {

/// Keeps the standard error stream off the terminal for as long as it lives. Graphics and sound drivers fill the
/// terminal with their own complaints while they look for a device, which would bury the one line that we have to say
/// about it. What they said is held in memory, not thrown away: when this ends its first lines go to the log under
/// `who`. Should the process die meanwhile (an abort, a fault, a sanitizer's report), what was held goes to the
/// terminal first, so that the reason for the death is never lost with the complaints.
///
/// One lives at a time; another made while it does changes nothing.
class QuietTerminal {
public:
    explicit QuietTerminal(std::string who);
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    std::string who_;
    int terminal_ = -1; ///< the stream as it was
    int held_ = -1;     ///< where to read what was said meanwhile
};

} // namespace Launch
