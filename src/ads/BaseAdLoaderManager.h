#pragma once

#include "app/Prelude.h"

#include <functional>
#include <memory>
#include <string>

namespace ZOLT::Ads {

class BatchADLoader;
struct ADConfigItem;

/// A placement. It keeps its ads loaded, trying again after a failure and after each close, and silences the game for
/// as long as one of them shows.
class BaseAdLoaderManager : public Tracked {
public:
    using Handler = std::function<void()>;

    /// `logEvent` is the placement's name in its events.
    explicit BaseAdLoaderManager(std::string logEvent);
    virtual ~BaseAdLoaderManager();

    const std::string& LogEvent() const { return logEvent_; }

    /// Replaces the loaders with those of the item.
    void Update(const ADConfigItem& item);
    void PreloadIfNeeded();
    bool IsReady() const;

    /// `reward` runs at most once, when it is earned; `close` runs once, after the sound is back. With no ad ready
    /// neither ever runs.
    virtual void Show(Handler reward, Handler close);

private:
    void LoadAfterDelay(double seconds);

    std::string logEvent_;
    Handler rewardHandler_;
    Handler closeHandler_;
    int baseDelayIntervalSecond_ = 5;
    std::unique_ptr<BatchADLoader> adLoader_;
    Timer preloadToken_;
};

/// The interstitials that the game offers on its own.
class PassiveADManager final : public BaseAdLoaderManager {
public:
    PassiveADManager() : BaseAdLoaderManager("passive") {}
};

} // namespace ZOLT::Ads
