#pragma once

#include "platform/LinkOpener.h"

#include <vector>

namespace Platform {

/// Remembers links instead of opening them.
class LocalLinkOpener final : public LinkOpener {
public:
    std::future<bool> Open(const std::string& url) override {
        opened.push_back(url);
        return Answered(!refuses);
    }

    std::vector<std::string> opened;
    bool refuses = false; ///< as a desktop with no browser and no mail program
};

} // namespace Platform
