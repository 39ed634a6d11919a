/*
 * Gives out the device id that it was built with and writes what it is told as journal entries,
 * told apart by their keys.
 */
#pragma once

#include "platform/Attribution.h"
#include "platform/local/Journal.h"

#include <utility>

namespace Platform {

/// Attribution that goes into a journal and no further.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::string deviceId, std::filesystem::path file = {})
        : journal(std::move(file)), deviceId_(std::move(deviceId)) {}

    std::string DeviceId() override { return deviceId_; }
    // The id is written once and not kept, so the events that follow do not carry it.
    void SetCustomerUserId(const std::string& id) override { journal.Write({{"customer_user_id", id}}); }

    void SendEvent(const std::string& name, const Values& values) override {
        journal.Write({{"event", name}, {"values", values}});
    }

    Journal journal;

private:
    std::string deviceId_;
};

} // namespace Platform
