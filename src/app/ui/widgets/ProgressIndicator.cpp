/*
 * Builds one endless, even spin in Awake and holds it paused until Start, if autoPlay is set, or a
 * call to Play.
 */
#include "app/ui/widgets/ProgressIndicator.h"

#include "engine/tween/Tweens.h"

namespace TWGame {

using namespace Engine;

void ProgressIndicator::Awake() {
    rotateTween_ = Tweens::Spin(GetObject(), rotateVector3, duration).Eased(Ease::Linear).Loops(kForever);
    Pause();
}

void ProgressIndicator::Start() {
    if (autoPlay)
        Play();
}

} // namespace TWGame
