#pragma once

#include <string>

namespace Platform {

/// The calls that a phone answers from the Java side of the app. Any of them may throw; an empty text is no answer.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual std::string CpuInfo() = 0;
    /// Language tags, best first, separated by commas: "pt-BR,en".
    virtual std::string PreferredLanguages() = 0;
    virtual std::string NetworkOperatorName() = 0;
    /// The payload of the push notification that launched the app.
    virtual std::string PushData() = 0;
    /// Asks the app store to show its review sheet.
    virtual void RequestStoreReview() = 0;
};

} // namespace Platform
