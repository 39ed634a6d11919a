#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace ZOLT::Ads {

/// Why an ad did not load or show. These are handed to callbacks rather than thrown.
class ADException : public std::runtime_error {
public:
    explicit ADException(const std::string& reason, std::string inner = {})
        : std::runtime_error(reason), innerMessage(std::move(inner)) {}

    std::string innerMessage; ///< the network's own words, if it had any
};

class ADCanNotDisplayException : public ADException {
public:
    static constexpr char NotReady[] = "notReady";
    static constexpr char Other[] = "other";

    using ADException::ADException;
};

class ADLoadErrorException : public ADException {
public:
    static constexpr char InvalidID[] = "invalidID";
    static constexpr char Timeout[] = "timeout";
    static constexpr char PlatformError[] = "platformError";
    static constexpr char IsShowing[] = "isShowing";

    using ADException::ADException;
};

} // namespace ZOLT::Ads
