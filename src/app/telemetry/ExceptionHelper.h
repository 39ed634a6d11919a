#pragma once

#include <exception>
#include <utility>

namespace ZOLT::Global {

/// The one place where a feature reports an error that it caught. Failed web requests, time-outs and cancellations are
/// everyday events on a phone and are let go; the rest is logged and goes to the crash reporter.
class ExceptionHelper {
public:
    /// Every mode reports alike.
    enum class UploadMode { UPLOAD_IF_NEED = 0, UPLOAD = 1, NOT_UPLOAD = 2 };

    static void Handle(const std::exception& error, UploadMode uploadMode = UploadMode::UPLOAD_IF_NEED);

    /// Runs `action`, and reports an error that leaves it.
    template <typename Action>
    static void Guarded(Action&& action) {
        try {
            std::forward<Action>(action)();
        } catch (const std::exception& error) {
            Handle(error);
        }
    }

    /// What `compute` gives; or `fallback`, once the error that it threw has been reported.
    template <typename T, typename Compute>
    static T ValueOr(T fallback, Compute&& compute) {
        Guarded([&] { fallback = std::forward<Compute>(compute)(); });
        return fallback;
    }
};

} // namespace ZOLT::Global

namespace ZOLT::Game {
using Global::ExceptionHelper;
}
