#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// Something that was waited for did not come in time.
class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The failures of several pieces of work that ran together.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors)
        : std::runtime_error("several errors occurred"), inner(std::move(errors)) {}

    std::vector<std::exception_ptr> inner;
};

} // namespace Engine
