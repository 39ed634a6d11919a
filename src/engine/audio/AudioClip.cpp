/*
 * Makes a clip's samples once, on another thread, and shares the result through a future.
 */
#include "engine/audio/AudioClip.h"

#include <chrono>
#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, std::function<Samples()> make)
    : name_(std::move(name)), make_(std::move(make)) {}

bool AudioClip::Prepare() const {
    if (!samples_.valid()) {
        samples_ = std::async(std::launch::async, make_);
    }
    return samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Samples& AudioClip::Data() const {
    // Ensures there is a future to wait on; get then blocks until the samples are made, and
    // rethrows what the maker threw.
    Prepare();
    return samples_.get();
}

} // namespace Engine
