#pragma once

#include "platform/LinkOpener.h"

namespace Platform {

/// Opens links with xdg-open, without a shell and without waiting for the program that it starts. Its answer is
/// whether xdg-open found something to open the link with.
class DesktopLinkOpener final : public LinkOpener {
public:
    std::future<bool> Open(const std::string& url) override;
};

} // namespace Platform
