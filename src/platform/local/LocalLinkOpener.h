#pragma once

#include "platform/LinkOpener.h"

#include <vector>

namespace Platform {

/// Remembers links instead of opening them.
class LocalLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

} // namespace Platform
