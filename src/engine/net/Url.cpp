/*
 * Escapes text for URLs and decides which URLs a request may go to, reading them with curl's own
 * parser.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>
#include <netinet/in.h>

namespace Engine {
namespace {

// Takes ownership of text that curl allocated, and gives an empty string for null.
std::string TakeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text != nullptr ? text : "";
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return TakeText(text);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // In host order the first byte is on top, so the shift by 24 leaves 127 for the whole
        // loopback block.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

} // namespace

std::string PercentEncode(std::string_view text) {
    // To curl, a length of 0 means "measure it yourself".
    return text.empty() ? "" : TakeText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

bool IsSecureUrl(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // No scheme is assumed, so a URL without one does not parse and is refused.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST)));
}

} // namespace Engine
