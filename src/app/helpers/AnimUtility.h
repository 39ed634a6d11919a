#pragma once

#include "app/Prelude.h"
#include "engine/anim/Animator.h"

#include <string_view>

/// How far an animator has come in a state.
namespace ZOLT::Utility::AnimUtility {

/// `percentage` is a share of the state's clip: 1 is its end.
inline bool IsAnimFinishPercentage(const Animator& animator, std::string_view name, float percentage) {
    return animator.IsInState(name) && animator.NormalizedTime() >= percentage;
}

inline bool IsAnimFinish(const Animator& animator, std::string_view name) {
    return IsAnimFinishPercentage(animator, name, 1);
}

} // namespace ZOLT::Utility::AnimUtility
