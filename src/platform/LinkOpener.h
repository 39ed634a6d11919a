#pragma once

#include <string>

namespace Platform {

/// Hands a link to the system: web pages go to the browser, "mailto:" links to the mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

} // namespace Platform
