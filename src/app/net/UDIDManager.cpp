/*
 * Looks up, fetches and stores the two ids of an installation. The device id is sought in memory,
 * then in the saved values, then in the keychain, while the account id is read from the saved
 * values each time. When either is missing, TryFetchAsync requests both and Store writes them
 * together.
 */
#include "app/net/UDIDManager.h"

#include "app/net/BaseUtilities.h"
#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/storage/Saved.h"

#include <algorithm>
#include <utility>

namespace ZOLT::Global {
namespace {

namespace Saved = TWGame::Saved;
using Engine::Json;
using Utility::BaseUtilities;

constexpr int kMaxRequests = 5;
constexpr double kPausePerFailureSeconds = 0.001;

int TimeoutSeconds(int failures) {
    // With 0 to 4 failures behind it, a request gets 10, 10, 11, 14 and 17 seconds.
    return std::max(10, 5 + 3 * failures);
}

std::string StringMember(const Json& data, const char* name) {
    const auto member = data.find(name);
    // find() gives end() for JSON that is not an object, so such data also yields an empty text.
    return member != data.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace

std::string UDIDManager::UDID() {
    std::string& udid = Instance().udid_;
    if (udid.empty()) {
        udid = Saved::Text(Keys::UDID_KEY);
    }
    if (udid.empty()) {
        // The keychain holds only the device id. If the saved values are gone, the id found here
        // is not enough for IsReady, and both are fetched again.
        udid = BaseUtilities::GetKeyChainValue(Keys::UDID_KEYCHAIN_KEY);
    }
    return udid;
}

std::string UDIDManager::AUID() {
    return Saved::Text(Keys::AUID_KEY);
}

std::int64_t UDIDManager::AUIDCreatedTs() {
    std::int64_t createdAt = Saved::Int64(Keys::AUID_CREATED_TIME_KEY);
    if (createdAt == 0) {
        createdAt = BaseUtilities::GetTimestampInMS();
        Saved::SetInt64(Keys::AUID_CREATED_TIME_KEY, createdAt);
    }
    return createdAt;
}

void UDIDManager::CleanUDID() {
    // The account id is not cached, so IsReady turns false at once even though `udid_` stays.
    Saved::Remove(Keys::UDID_KEY);
    Saved::Remove(Keys::AUID_KEY);
    BaseUtilities::RemoveKeyChainValue(Keys::UDID_KEYCHAIN_KEY);
}

bool UDIDManager::IsReady() const {
    return !UDID().empty() && !AUID().empty();
}

Engine::Task<> UDIDManager::TryFetchAsync(float /*delay*/) {
    for (int failures = 0; !IsReady();) {
        try {
            Engine::HttpRequest request = NetworkHelper::GetRequest(URLHelper::UDID);
            request.timeoutSeconds = TimeoutSeconds(failures);
            const auto response = co_await NetworkHelper::Send(std::move(request));
            if (const auto data = NetworkHelper::DataInResponse(response.body)) {
                Store(StringMember(*data, "unique_device_id"), StringMember(*data, "auid"));
            }
            // A reply without usable data ends here too; only a thrown error leads to another
            // request.
            co_return;
        } catch (const std::exception&) {
            if (++failures == kMaxRequests) {
                throw;
            }
        }
        // A coroutine cannot co_await inside a catch handler, so the pause comes after it. It
        // lasts 1 to 4 milliseconds.
        co_await Engine::Seconds(failures * kPausePerFailureSeconds);
    }
}

void UDIDManager::Store(const std::string& udid, const std::string& auid) {
    // The ids are stored as a pair or not at all, so half a reply never overwrites what is known.
    if (udid.empty() || auid.empty()) {
        return;
    }
    Saved::SetText(Keys::AUID_KEY, auid);
    Saved::SetText(Keys::UDID_KEY, udid);
    Saved::SetInt64(Keys::AUID_CREATED_TIME_KEY, BaseUtilities::GetTimestampInMS());
    BaseUtilities::SaveKeyChainValue(Keys::UDID_KEYCHAIN_KEY, udid);
    udid_ = udid;
}

} // namespace ZOLT::Global
