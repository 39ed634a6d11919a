#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Samples a second, for every sound of the game.
inline constexpr int kSampleRate = 44100;

/// Mono sound, from -1 to 1.
using Samples = std::vector<float>;

/// A named sound whose samples are made only when a speaker first wants them, so loading a clip costs nothing. They are
/// made on another thread: the maker must touch nothing of the game.
class AudioClip {
public:
    AudioClip(std::string name, std::function<Samples()> make);

    const std::string& Name() const { return name_; }
    /// Starts making the samples unless that has begun; true when `Data` would not have to wait.
    bool Prepare() const;
    const Samples& Data() const;

private:
    std::string name_;
    std::function<Samples()> make_;
    mutable std::shared_future<Samples> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
