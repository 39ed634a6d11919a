#pragma once

#include <stdexcept>

namespace Playtest {

/// The scripted player could not do, or did not find, what its script says.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Playtest
