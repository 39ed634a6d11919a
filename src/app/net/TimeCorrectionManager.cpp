/*
 * Keeps an offset that is added to the device's clock to estimate the server's. A sync asks the
 * server for its time through NetworkHelper and replaces the offset only when a usable time comes
 * back. URLHelper reads the estimate for each request, the sync's own included.
 */
#include "app/net/TimeCorrectionManager.h"

#include "app/net/BaseUtilities.h"
#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextValue.h"

#include <algorithm>
#include <functional>

namespace ZOLT::Global {
namespace {

using Engine::Json;
using Utility::BaseUtilities;

/// The server's time, or 0 when the reply does not tell it.
std::int64_t TimestampIn(const Engine::HttpResponse& response) {
    // Answering "your clock is out" with another sync could go on for ever.
    const Json data = NetworkHelper::DataInResponse(response, NetworkHelper::StaleClock::Ignore).value_or(Json());
    // One member that is not an integer discards the whole reply. An empty object passes this test
    // and gets 0 from the missing timestamp below.
    if (!data.is_object() || !std::all_of(data.begin(), data.end(), std::mem_fn(&Json::is_number_integer))) {
        return 0;
    }
    return Engine::AsInteger<std::int64_t>(data.value("timestamp", Json())).value_or(0);
}

} // namespace

std::int64_t TimeCorrectionManager::CurrentServerTimestamp() const {
    return Engine::SaturatingAdd(BaseUtilities::GetTimeStamp(), deltaMilliseconds_);
}

void TimeCorrectionManager::Fetch() {
    // The task is dropped, which works because the coroutine handles its own standard exceptions.
    // Syncs may overlap; the last usable one to finish sets the offset.
    FetchServerTimeDeltaAsync();
}

Engine::Task<> TimeCorrectionManager::FetchServerTimeDeltaAsync() {
    try {
        const std::int64_t sentAt = BaseUtilities::GetTimeStamp();
        // Building this request reads the current offset, so the sync itself is stamped with the
        // result of the previous one, or with no correction at first.
        const auto response = co_await NetworkHelper::Send(NetworkHelper::GetRequest(URLHelper::TIME_SYNC));
        const std::int64_t halfRoundTrip = (BaseUtilities::GetTimeStamp() - sentAt) / 2;
        // Zero means that no time was found, and must not replace an earlier offset.
        if (const std::int64_t serverTime = TimestampIn(response); serverTime > 0) {
            deltaMilliseconds_ = Engine::SaturatingAdd(serverTime, halfRoundTrip - sentAt);
        }
    } catch (const std::exception& error) {
        ExceptionHelper::Handle(error);
    }
}

} // namespace ZOLT::Global
