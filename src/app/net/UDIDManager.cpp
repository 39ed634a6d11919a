#include "app/net/UDIDManager.h"

#include "app/net/BaseUtilities.h"
#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextValue.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <utility>

namespace ZOLT::Global {
namespace {

using Engine::Json;
using Engine::Prefs;
using Engine::Service;
using Utility::BaseUtilities;

constexpr int kMaxRequests = 5;
constexpr double kPausePerFailureSeconds = 0.001;

int TimeoutSeconds(int failures) {
    return std::max(10, 5 + 3 * failures);
}

std::string StringMember(const Json& data, const char* name) {
    const auto member = data.find(name);
    return member != data.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace

std::string UDIDManager::UDID() {
    std::string& udid = Instance().udid_;
    if (udid.empty()) {
        udid = Service<Prefs>().GetString(Keys::UDID_KEY);
    }
    if (udid.empty()) {
        udid = BaseUtilities::GetKeyChainValue(Keys::UDID_KEYCHAIN_KEY);
    }
    return udid;
}

std::string UDIDManager::AUID() {
    return Service<Prefs>().GetString(Keys::AUID_KEY);
}

std::int64_t UDIDManager::AUIDCreatedTs() {
    auto& prefs = Service<Prefs>();
    auto createdAt = Engine::TryParseNumber<std::int64_t>(prefs.GetString(Keys::AUID_CREATED_TIME_KEY)).value_or(0);
    if (createdAt == 0) {
        createdAt = BaseUtilities::GetTimestampInMS();
        prefs.SetString(Keys::AUID_CREATED_TIME_KEY, std::to_string(createdAt));
    }
    return createdAt;
}

void UDIDManager::CleanUDID() {
    Service<Prefs>().Remove(Keys::UDID_KEY);
    Service<Prefs>().Remove(Keys::AUID_KEY);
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
            co_return;
        } catch (const std::exception&) {
            if (++failures == kMaxRequests) {
                throw;
            }
        }
        co_await Engine::Seconds(failures * kPausePerFailureSeconds);
    }
}

void UDIDManager::Store(const std::string& udid, const std::string& auid) {
    if (udid.empty() || auid.empty()) {
        return;
    }
    auto& prefs = Service<Prefs>();
    prefs.SetString(Keys::AUID_KEY, auid);
    prefs.SetString(Keys::UDID_KEY, udid);
    prefs.SetString(Keys::AUID_CREATED_TIME_KEY, std::to_string(BaseUtilities::GetTimestampInMS()));
    BaseUtilities::SaveKeyChainValue(Keys::UDID_KEYCHAIN_KEY, udid);
    udid_ = udid;
}

} // namespace ZOLT::Global
