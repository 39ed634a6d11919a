#pragma once

#include <future>
#include <string>

namespace Platform {

/// Hands a link to the system: web pages go to the browser, "mailto:" links to the mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Comes true once the system has taken the link, and false when nothing here could open it. The program that
    /// opens it may take its time to tell, or never tell while it shows the link.
    virtual std::future<bool> Open(const std::string& url) = 0;
};

/// An answer that is there at once.
inline std::future<bool> Answered(bool taken) {
    std::promise<bool> answer;
    answer.set_value(taken);
    return answer.get_future();
}

} // namespace Platform
