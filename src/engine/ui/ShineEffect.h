#pragma once

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Sweeps a slanted band of light across the images of a widget and of its children.
class ShineEffect : public Component {
public:
    float duration = 0.8f; ///< seconds a sweep takes
    bool loop = false;
    float pause = 1.4f; ///< seconds between sweeps when it loops

    void Play();
    void Stop() { startTime_.reset(); }
    bool IsPlaying() const;

    /// Where the band stands on a widget of this rectangle now, if anywhere.
    std::optional<Shine> Band(const Rect& rect) const;

    void OnAttach() override;

private:
    std::optional<double> startTime_;
};

} // namespace Engine
