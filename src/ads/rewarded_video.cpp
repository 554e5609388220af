/*
 * Passes a component's request for a rewarded video to the ad controller and turns an unpaid
 * outcome into a toast. Show ties both callbacks to the asker with WhileAlive; with no controller
 * it reports NotReady at once and `reward` does not run.
 */
#include "ads/rewarded_video.h"

#include "ads/google_admob_controller.h"

#include "platform/ads/while_alive.h"
#include "platform/ui/toast.h"

namespace rewarded_video {
namespace {

using NoReward = GoogleAdmobController::NoReward;

// The switch has no default, so a compiler can warn when a new NoReward value lacks a text; the
// empty result covers values outside the enumeration.
std::string_view Why(NoReward why) {
    switch (why) {
    case NoReward::NotReady:
        return "No video is ready yet. Try again in a moment.";
    case NoReward::FailedToShow:
        return "The video could not be shown. Try again.";
    case NoReward::ClosedEarly:
        return "Watch the video to its end to get the reward.";
    case NoReward::TimedOut:
        return "The video did not start. Try again.";
    }
    return {};
}

void ToastWhy(engine::Engine& engine, NoReward why) {
    engine::Toast::Show(engine, Why(why));
}

} // namespace

void Show(engine::Component& asker, std::function<void()> reward) {
    engine::Engine& engine = asker.engine();
    GoogleAdmobController* controller = GoogleAdmobController::s_Instance.get();
    if (controller == nullptr) {
        ToastWhy(engine, NoReward::NotReady);
        return;
    }
    controller->ShowAdRewardedAd(
        engine::ads::WhileAlive(asker, std::move(reward)),
        engine::ads::WhileAlive(asker, [&engine](NoReward why) { ToastWhy(engine, why); }));
}

void ToastOffline(engine::Engine& engine) {
    engine::Toast::Show(engine, kOffline, kLongToastSeconds);
}

} // namespace rewarded_video
