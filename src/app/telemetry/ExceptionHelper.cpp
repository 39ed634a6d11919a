/*
 * Sorts caught errors by type: some are dropped, an aggregate is taken apart, and the rest are
 * logged and passed to CrashlyticsHelper.
 */
#include "app/telemetry/ExceptionHelper.h"

#include "app/telemetry/CrashlyticsHelper.h"
#include "engine/async/Errors.h"
#include "engine/async/TaskState.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace ZOLT::Global {
namespace {

template <typename... Kinds>
bool IsOneOf(const std::exception& error) {
    return (... || (dynamic_cast<const Kinds*>(&error) != nullptr));
}

} // namespace

void ExceptionHelper::Handle(const std::exception& error, UploadMode /*uploadMode*/) {
    if (IsOneOf<Engine::WebRequestError, Engine::TimeoutError, Engine::CancelledError>(error)) {
        return;
    }
    if (const auto* aggregate = dynamic_cast<const Engine::AggregateError*>(&error)) {
        for (const std::exception_ptr& inner : aggregate->inner) {
            // Rethrowing lets Guarded catch the inner error and hand it back to Handle. Each is
            // thus judged by itself, nested aggregates included: a time-out is dropped while its
            // neighbour is still reported.
            Guarded([&inner] { std::rethrow_exception(inner); });
        }
        return;
    }
    Engine::Log::Warning("Handled exception: {}", error.what());
    TWGame::CrashlyticsHelper::LogNonFatalCrash(error);
}

} // namespace ZOLT::Global
