#pragma once

#include "platform/LinkOpener.h"

#include <sys/types.h>
#include <vector>

namespace Platform {

/// Opens links with xdg-open, without a shell and without waiting for the program that it starts.
class DesktopLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override;

private:
    std::vector<pid_t> openers_; // started and not yet seen to end
};

} // namespace Platform
