/*
 * Drives a full-screen ad that is already laid out. Awake stamps the start time, and each Update
 * derives the close button, the countdown text, the reward progress and the picture's place from
 * the time elapsed since then. Because everything follows from that one number, a long frame skips
 * ahead without leaving errors behind. The only step that must not repeat, reporting the reward,
 * is guarded by a flag.
 */
#include "platform/ads/house/full_screen_ad_view.h"

#include "platform/core/scene_object.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::ads {
namespace {

// Real time sums frame lengths, so a wait of exactly N frames may fall short by a rounding.
constexpr double kTimeSlack = 1e-6;
constexpr const char* kCloseIn = "Close in ";
constexpr const char* kRewardIn = "Reward in ";
constexpr const char* kSeconds = " s";
constexpr const char* kRewardEarned = "Reward earned";
// The "video": the picture drifts and bobs.
constexpr float kBobHeight = 14;
constexpr float kBobSpeed = 2.4f; // radians per second
constexpr float kDriftWidth = 40;
constexpr float kDriftSpeed = 0.5f;

// Rounds up, so 2.1 seconds left reads "3" and 0 is not shown while there is still time to wait;
// negative time reads "0".
std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0))));
}

} // namespace

FullScreenAdView::FullScreenAdView(FullScreenParts parts, float closeAfterSeconds,
                                   float watchSeconds, std::function<void()> onWatched)
    : close_(parts.close), countdown_(parts.countdown), progress_(parts.progress),
      picture_(parts.picture),
      pictureHome_(parts.picture ? parts.picture->anchoredPosition : Vec2{}),
      closeAfter_(closeAfterSeconds), watchFor_(watchSeconds), onWatched_(std::move(onWatched)) {}

void FullScreenAdView::Awake() {
    shownAt_ = time().realtimeSinceStartup;
    // Sets the first state at once, so the close button is not left active until the first regular
    // update.
    Update();
}

void FullScreenAdView::Update() {
    const double elapsed = time().realtimeSinceStartup - shownAt_ + kTimeSlack;
    CountDownToClose(elapsed);
    // Only a rewarded layout has a progress bar, and the check also keeps the division by
    // `watchFor_` away from 0.
    if (watchFor_ > 0) {
        CountDownToReward(elapsed);
    }
    MovePicture(elapsed);
}

void FullScreenAdView::CountDownToClose(double elapsed) {
    const bool closable = elapsed >= closeAfter_;
    close_->SetActive(closable);
    // With a reward to earn, the countdown text belongs to CountDownToReward; writing it here too
    // would make the two compete for it.
    if (watchFor_ <= 0) {
        countdown_->text = closable ? "" : kCloseIn + WholeSeconds(closeAfter_ - elapsed);
    }
}

void FullScreenAdView::CountDownToReward(double elapsed) {
    progress_->fillAmount = static_cast<float>(std::min(elapsed / watchFor_, 1.0));
    if (elapsed < watchFor_) {
        countdown_->text = kRewardIn + WholeSeconds(watchFor_ - elapsed) + kSeconds;
        return;
    }
    countdown_->text = kRewardEarned;
    if (!watched_) {
        // Set before the call, so that the reward is reported once even if the callback leads back
        // here.
        watched_ = true;
        onWatched_();
    }
}

void FullScreenAdView::MovePicture(double elapsed) {
    if (!picture_) {
        return;
    }
    const float t = static_cast<float>(elapsed);
    // The offset is added to the home position, not to the current one, so the motion never
    // accumulates. Both sines start at 0, so the picture sets off from its place without a jump.
    picture_->anchoredPosition = pictureHome_ + Vec2{std::sin(t * kDriftSpeed) * kDriftWidth,
                                                     std::sin(t * kBobSpeed) * kBobHeight};
}

} // namespace engine::ads
