/*
 * Fills the ring over a visitor's head in fillDuration seconds and then runs the callback, if
 * there is one.
 */
#include "visitors/npc/NPCUIPresenter.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/UiTweens.h"

namespace TWGame {

void NPCUIPresenter::ShowProgressBar(std::function<void()> onComplete) {
    progressBar->SetFillAmount(0);
    progressBarGO->SetActive(true);
    Tweens::Fill(*progressBar, 1, fillDuration).OnComplete([this, onComplete = std::move(onComplete)] {
        // Hidden before the callback runs, so a callback that shows the bar again is not undone.
        progressBarGO->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

} // namespace TWGame
