// The interstitial and the rewarded video of the ad controller: each is loaded, held, shown
// once and loaded again after it closes or fails to open. The two differ in their unit id,
// their words in the log and the reward.

#include "ads/ad_log.h"
#include "ads/google_admob_controller.h"

#include "platform/ads/while_alive.h"
#include "platform/log/log.h"

#include <string>
#include <string_view>
#include <utility>

namespace ads = engine::ads;

namespace {

// The words for one ad format. The views point at string literals, so copies of a Kind stay valid
// inside listeners that run much later.
struct Kind {
    std::string_view name;  // as a sentence starts
    std::string_view lower; // inside a sentence
};

constexpr Kind kInterstitial{"Interstitial", "interstitial"};
constexpr Kind kRewarded{"Rewarded", "rewarded"};

// Line(kInterstitial, "was clicked.") gives "Interstitial ad was clicked."
std::string Line(Kind kind, std::string_view rest) {
    return std::string(kind.name) + " ad " + std::string(rest);
}

// Loads one ad and passes it to `keep`, which can rely on a non-null pointer. A failure is logged
// and `keep` is not called, so the caller's slot stays empty until something asks for another
// load.
template <class Ad>
void RequestAd(engine::Component& owner, ads::MobileAds* sdk, Kind kind, const std::string& unitId,
               std::function<void(std::unique_ptr<Ad>)> keep) {
    engine::Log::Info("Loading " + std::string(kind.lower) + " ad.");
    if (sdk == nullptr) {
        return;
    }
    const ads::AdRequest request;
    Ad::Load(*sdk, unitId, request,
             ads::WhileAlive(owner, [kind, keep = std::move(keep)](
                                        std::unique_ptr<Ad> ad, std::optional<ads::AdError> error) {
                 if (error) {
                     engine::Log::Error(Line(kind, "failed to load an ad with error : ") +
                                        error->ToString());
                     return;
                 }
                 // Neither an ad nor an error: it has to stop here, since the lines below
                 // dereference the ad.
                 if (!ad) {
                     engine::Log::Error("Unexpected error: " + std::string(kind.name) +
                                        " load event fired with null ad and null error.");
                     return;
                 }
                 engine::Log::Info(Line(kind, "loaded with response : ") +
                                   ad->responseInfo().ToString());
                 keep(std::move(ad));
             }));
}

// The events both formats log; `closed` and `failed` run after their lines.
void ListenFullScreen(ads::FullScreenAd& ad, Kind kind, std::function<void()> closed,
                      std::function<void()> failed) {
    ad.onAdPaid.AddListener([kind](const ads::AdValue& value) {
        engine::Log::Info(PaidLine(std::string(kind.name) + " ad", value));
    });
    ad.onAdImpressionRecorded.AddListener(
        [kind] { engine::Log::Info(Line(kind, "recorded an impression.")); });
    ad.onAdClicked.AddListener([kind] { engine::Log::Info(Line(kind, "was clicked.")); });
    ad.onAdFullScreenContentOpened.AddListener(
        [kind] { engine::Log::Info(Line(kind, "full screen content opened.")); });
    ad.onAdFullScreenContentClosed.AddListener([kind, closed = std::move(closed)] {
        // Logged before `closed` runs, because that starts the next load, which writes lines of
        // its own.
        engine::Log::Info(Line(kind, "full screen content closed."));
        closed();
    });
    ad.onAdFullScreenContentFailed.AddListener(
        [kind, failed = std::move(failed)](const ads::AdError& error) {
            engine::Log::Error(Line(kind, "failed to open full screen content with error : ") +
                               error.ToString());
            failed();
        });
}

// Empties the slot it is given, and an empty slot is fine. An ad on screen has already been moved
// to another member, so this does not reach it.
template <class Ad> void DestroyHeld(std::unique_ptr<Ad>& held, Kind kind) {
    if (held) {
        engine::Log::Info("Destroying " + std::string(kind.lower) + " ad.");
        held->Destroy();
        held.reset();
    }
}

template <class Ad> void LogResponse(const std::unique_ptr<Ad>& held) {
    if (held) {
        engine::Log::Info(held->responseInfo().ToString());
    }
}

} // namespace

// Gives up the waiting ad before requesting another, so no interstitial is ready until the answer
// comes.
void GoogleAdmobController::LoadAdInterstitial() {
    const std::string unitId = settings().InterstitialID();
    DestroyAdInterstitial();
    RequestAd<ads::InterstitialAd>(*this, sdk(), kInterstitial, unitId,
                                   [this](std::unique_ptr<ads::InterstitialAd> ad) {
                                       // Two loads can overlap, and then both answers arrive here.
                                       // The later one replaces the earlier: if A is already held
                                       // when B comes in, A is destroyed first.
                                       DestroyAdInterstitial();
                                       _interstitialAd = std::move(ad);
                                       RegisterEventHandlersInterstitial(*_interstitialAd);
                                   });
}

// Shows the waiting ad if it can be shown. Otherwise it starts a load for a later call; the ad
// that arrives is held, not shown by itself.
void GoogleAdmobController::ShowAdInterstitial() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        // Moved out of the waiting slot so that a load made while it is on screen, which destroys
        // whatever that slot holds, leaves it alone.
        shownInterstitial_ = std::move(_interstitialAd);
        shownInterstitial_->Show();
        return;
    }
    engine::Log::Error("Interstitial ad is not ready yet.");
    LoadAdInterstitial();
}

void GoogleAdmobController::DestroyAdInterstitial() {
    DestroyHeld(_interstitialAd, kInterstitial);
}

// Covers the waiting ad; once an ad has been handed over for showing, this logs nothing.
void GoogleAdmobController::LogResponseInfoInterstitial() {
    LogResponse(_interstitialAd);
}

// Closing and failing to open lead to the same step: load the next ad, then let go of this one.
void GoogleAdmobController::RegisterEventHandlersInterstitial(ads::InterstitialAd& ad) {
    const auto next = [this, shown = &ad] {
        LoadAdInterstitial();
        // The slot may hold a different ad by now, so it is cleared only if it still holds this
        // one. The pointer is compared, not dereferenced.
        if (shownInterstitial_.get() == shown) {
            shownInterstitial_.reset();
        }
    };
    ListenFullScreen(ad, kInterstitial, next, next);
}

void GoogleAdmobController::LoadAdRewardedAd() {
    const std::string unitId = settings().RewardedID();
    DestroyAdRewardedAd();
    RequestAd<ads::RewardedAd>(*this, sdk(), kRewarded, unitId,
                               [this](std::unique_ptr<ads::RewardedAd> ad) {
                                   // As with the interstitial, an overlapping load may have filled
                                   // the slot already.
                                   DestroyAdRewardedAd();
                                   _rewardedAd = std::move(ad);
                                   RegisterEventHandlersRewardedAd(*_rewardedAd);
                               });
}

// At most one video is shown at a time. A refused call answers NotReady through `noReward`, and it
// starts a load only if no showing is in progress. Both callbacks may be empty.
void GoogleAdmobController::ShowAdRewardedAd(RewardCallback _Reward, NoRewardCallback noReward) {
    // A new load now would end the video that plays.
    if (rewardShowing_) {
        engine::Log::Error("Rewarded ad is not ready yet.");
        if (noReward) {
            noReward(NoReward::NotReady);
        }
        return;
    }
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        engine::Log::Error("Rewarded ad is not ready yet.");
        LoadAdRewardedAd();
        if (noReward) {
            noReward(NoReward::NotReady);
        }
        return;
    }
    engine::Log::Info("Showing rewarded ad.");
    // Set before Show, because the listeners record their progress in it. The number tells
    // showings apart: the first is 1, the next 2.
    rewardShowing_ = RewardShowing{++rewardShowings_, false, false, std::move(noReward)};
    StartSequence(RewardedOpenDeadline(rewardShowing_->number));
    shownRewarded_ = std::move(_rewardedAd);
    shownRewarded_->Show([this, pay = std::move(_Reward)](const ads::Reward& reward) {
        // Marked before paying; the close handler reads this flag to tell a finished video from
        // one closed early.
        if (rewardShowing_) {
            rewardShowing_->earned = true;
        }
        engine::Log::Info("Rewarded ad granted a reward: " + NumberText(reward.amount) + " " +
                          reward.type);
        if (pay) {
            pay();
        }
    });
}

void GoogleAdmobController::DestroyAdRewardedAd() {
    DestroyHeld(_rewardedAd, kRewarded);
}

void GoogleAdmobController::LogResponseInfoRewardedAd() {
    LogResponse(_rewardedAd);
}

void GoogleAdmobController::RegisterEventHandlersRewardedAd(ads::RewardedAd& ad) {
    // An opened video is out of reach of the deadline, however long it then plays.
    ad.onAdFullScreenContentOpened.AddListener([this] {
        if (rewardShowing_) {
            rewardShowing_->opened = true;
        }
    });
    ListenFullScreen(
        ad, kRewarded,
        [this] {
            // Read before EndRewardShowing, which clears the record. An earned reward passes
            // nullopt, so `noReward` stays silent; otherwise it hears ClosedEarly.
            const bool earned = rewardShowing_ && rewardShowing_->earned;
            EndRewardShowing(earned ? std::nullopt : std::optional(NoReward::ClosedEarly));
            LoadAdRewardedAd();
        },
        [this] {
            EndRewardShowing(NoReward::FailedToShow);
            LoadAdRewardedAd();
        });
}

// The video shown goes with its showing: nothing it reports later can pay.
void GoogleAdmobController::EndRewardShowing(std::optional<NoReward> why) {
    shownRewarded_.reset();
    // No showing is left to answer for, so `noReward` cannot be called twice for the same one.
    if (!rewardShowing_) {
        return;
    }
    // The callback is taken out and the record cleared before the call, so a callback that asks
    // for another video is not turned away by the showing that just ended.
    const NoRewardCallback noReward = std::move(rewardShowing_->noReward);
    rewardShowing_.reset();
    if (why && noReward) {
        noReward(*why);
    }
}

// A network that never opens the video must not leave the player waiting for a reward.
engine::Sequence GoogleAdmobController::RewardedOpenDeadline(int showing) {
    co_await engine::RealSeconds{kRewardedOpenSeconds};
    // The wait is not cancelled when a showing ends, so it checks that its own is still the
    // current one. If showing 1 has closed and 2 is under way, the timer of 1 finds number 2 and
    // does nothing.
    if (rewardShowing_ && rewardShowing_->number == showing && !rewardShowing_->opened) {
        engine::Log::Error("Rewarded ad did not open in time.");
        // Ends the showing before loading again, so the caller has its TimedOut answer without
        // waiting for the new ad.
        EndRewardShowing(NoReward::TimedOut);
        LoadAdRewardedAd();
    }
}
