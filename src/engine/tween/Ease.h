#pragma once

namespace Engine {

/// How a tween spreads its change over its time. "Out" slows towards the end; `OutBack` overshoots and settles.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutSine, InOutSine, OutExpo, OutBack };

/// The share of the change that is done at `t`, the share of the time. Exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

} // namespace Engine
