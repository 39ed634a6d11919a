#pragma once

#include "app/ui/BaseDialog.h"

#include <cstdint>
#include <functional>

namespace Engine {
class ImageView;
}

namespace TWGame {

/// The two buttons offered while the avatar faces a dinosaur: feed it, or stroke it. Feeding takes an ad, after which
/// every dinosaur eats for free for a short while; a ring round the button shows what is left of that.
class DinoInteractionDialog : public BaseDialog {
public:
    static constexpr std::int64_t maxTime = 20'000; ///< milliseconds of free feeding
    static constexpr int kHighestStrokedEmotion = 95;

    Ref<Button> feedingButton;
    Ref<Button> strokeButton; ///< its parent shows and hides with it
    Ref<Object> adIcon;
    Ref<ImageView> progressBar;
    Ref<Object> subject;                     ///< the dinosaur that the buttons act on, which they stand beside
    std::int64_t lastTimeWatchADForFeed = 0; ///< Unix milliseconds

    bool needWatchADForFeed() const { return FreeFeedingLeft() < 0; }
    /// Whether a press on the feed button plays an ad now, for the dinosaur that it is offered for.
    bool FeedingTakesAnAd() const { return !isAlwaysFree_ && needWatchADForFeed(); }

    DinoInteractionDialog& SetFeedingButtonListener(std::function<void()> action);
    DinoInteractionDialog& SetStrokeButtonListener(std::function<void()> action);

    DinoInteractionDialog& SetSubject(Object& dino);
    /// For a dinosaur whose meals never take an ad.
    DinoInteractionDialog& SetAlwaysFree(bool isAlwaysFree);
    /// For a dinosaur in that mood.
    void Show(int emotion);
    void Show() override;
    void Dismiss() override;

protected:
    void Update() override;

private:
    std::int64_t FreeFeedingLeft() const;
    /// Whether the ad's mark belongs on the feed button: from the last moment of the free meals on.
    bool IsMarked() const;
    void Tick() const;

    Timer timer_;
    bool isAlwaysFree_ = false;
};

} // namespace TWGame
