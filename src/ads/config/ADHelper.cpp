/*
 * Derives a check id by hashing the id with the salt, then hashing the upper-case digest again;
 * verifying repeats this and compares.
 */
#include "ads/config/ADHelper.h"

#include "app/Prelude.h"
#include "app/net/DecryptorUtils.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace ZOLT::Ads::ADHelper {
namespace {

std::string UpperMD5(const std::string& text) {
    std::string digest = TWGame::DecryptorUtils::GetMD5Hash(text);
    std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return digest;
}

} // namespace

std::string CheckIdOf(const std::string& id) {
    return UpperMD5(UpperMD5(id + Platform::Current().settings.adIdSalt));
}

bool VerifyId(const std::string& id, const std::string& checkId) {
    // An empty id is refused first, since it too would have a matching check id.
    return !id.empty() && checkId == CheckIdOf(id);
}

} // namespace ZOLT::Ads::ADHelper
