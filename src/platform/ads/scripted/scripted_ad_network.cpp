/*
 * Plays an ad network whose answers come by hand. Each load, initialization or consent update is
 * written to the call log and its reply is put in a queue, where it waits until a Finish, Fill,
 * Fail or Answer method takes it out and runs it on the spot. Replies of one kind are answered
 * oldest first, and with none waiting these methods return null or false. The banners, ads and
 * forms made here get the same log, so their entries mix with the network's in the order things
 * happen.
 */
#include "platform/ads/scripted/scripted_ad_network.h"

#include <algorithm>
#include <utility>

namespace engine::ads {
namespace {

constexpr const char* kAdapterName = "ScriptedAdNetwork";

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    case AdFormat::Native:
        break;
    }
    return "Native";
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

// The queue must not be empty, so callers test that first. The entry has left the queue before its
// reply runs, so a reply that starts another request adds to a queue that no longer holds the
// answered one.
template <class T> T TakeOldest(std::deque<T>& queue) {
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

int ScriptedAdNetwork::pendingLoads(AdFormat format) const {
    if (format == AdFormat::Native) {
        return static_cast<int>(nativeLoads_.size());
    }
    // Full-screen formats share one queue, so their loads are counted by format; native loads have
    // a queue of their own.
    return static_cast<int>(std::count_if(fullScreenLoads_.begin(), fullScreenLoads_.end(),
                                          [format](const auto& r) { return r.format == format; }));
}

// Keywords follow the call, each after a space: "LoadNative unit" with the keywords puzzle and
// cards is logged as "LoadNative unit puzzle cards".
void ScriptedAdNetwork::Record(std::string call, const AdRequest& request) {
    for (const std::string& keyword : request.keywords) {
        call += " " + keyword;
    }
    calls.push_back(std::move(call));
}

void ScriptedAdNetwork::Configure(const SdkOptions& sdkOptions) {
    options = sdkOptions;
    calls.push_back(std::string("Configure iosAppPauseOnBackground ") +
                    OnOff(options.iosAppPauseOnBackground) + ", eventsOnMainThread " +
                    OnOff(options.eventsOnMainThread));
}

void ScriptedAdNetwork::Initialize(std::function<void(std::optional<InitializationStatus>)> reply) {
    calls.push_back("Initialize");
    initializations_.push_back(std::move(reply));
}

bool ScriptedAdNetwork::FinishInitialize(bool success) {
    if (initializations_.empty()) {
        return false;
    }
    // Left empty on failure, which is how the reply tells it from success.
    std::optional<InitializationStatus> status;
    if (success) {
        status = InitializationStatus{{{kAdapterName, true, "Ready."}}};
    }
    TakeOldest(initializations_)(std::move(status));
    return true;
}

std::unique_ptr<NetworkBanner> ScriptedAdNetwork::CreateBanner(const BannerPlacement& placement) {
    // A banner of 320 by 50 at the top is logged as "CreateBanner unit 320x50 Top"; a position
    // other than Top reads as Bottom.
    calls.push_back("CreateBanner " + placement.unitId + " " +
                    std::to_string(placement.size.width) + "x" +
                    std::to_string(placement.size.height) +
                    (placement.position == AdPosition::Top ? " Top" : " Bottom"));
    auto made = std::make_unique<ScriptedBanner>(calls, placement);
    // The caller owns the banner; this keeps hold of the newest one only.
    banner_ = made.get();
    return made;
}

void ScriptedAdNetwork::LoadFullScreen(AdFormat format, const std::string& unitId,
                                       const AdRequest& request,
                                       std::function<void(FullScreenLoad)> reply) {
    Record(std::string("Load") + FormatName(format) + " " + unitId, request);
    fullScreenLoads_.push_back({format, std::move(reply)});
}

// Searches by format instead of taking the front: with an interstitial and then a rewarded load
// waiting, asking for Rewarded takes the second and leaves the first. An empty function means that
// none was waiting.
std::function<void(FullScreenLoad)> ScriptedAdNetwork::TakeFullScreen(AdFormat format) {
    const auto it = std::find_if(fullScreenLoads_.begin(), fullScreenLoads_.end(),
                                 [format](const auto& r) { return r.format == format; });
    if (it == fullScreenLoads_.end()) {
        return nullptr;
    }
    // Moved out before the erase, which destroys the entry.
    auto reply = std::move(it->reply);
    fullScreenLoads_.erase(it);
    return reply;
}

Ref<ScriptedFullScreenAd> ScriptedAdNetwork::FillFullScreen(AdFormat format, ResponseInfo info) {
    auto reply = TakeFullScreen(format);
    if (!reply) {
        return nullptr;
    }
    // Without a response id the whole info is replaced, adapter name included. Native fills draw
    // on the same counter, so made-up ids do not repeat between the two kinds.
    if (info.responseId.empty()) {
        info = {"scripted-" + std::to_string(++answered_), kAdapterName};
    }
    auto ad = std::make_unique<ScriptedFullScreenAd>(calls, FormatName(format));
    // Taken while the ad is still held here, because the next line gives it away. If the reply
    // destroys the ad, the returned handle is empty.
    Ref<ScriptedFullScreenAd> handle(ad.get());
    reply({std::move(ad), std::move(info), std::nullopt});
    return handle;
}

bool ScriptedAdNetwork::FailFullScreen(AdFormat format, AdError error) {
    auto reply = TakeFullScreen(format);
    if (reply) {
        reply({nullptr, {}, std::move(error)});
    }
    // Running a function does not empty it, so this still tells whether a load was waiting.
    return reply != nullptr;
}

// Answers with neither an ad nor an error, a case of its own beside a fill and a failure.
bool ScriptedAdNetwork::AnswerFullScreenEmpty(AdFormat format) {
    auto reply = TakeFullScreen(format);
    if (reply) {
        reply({nullptr, {}, std::nullopt});
    }
    return reply != nullptr;
}

void ScriptedAdNetwork::LoadNative(const std::string& unitId, const AdRequest& request,
                                   std::function<void(NativeLoad)> reply) {
    Record("LoadNative " + unitId, request);
    nativeLoads_.push_back(std::move(reply));
}

Ref<ScriptedNativeAd> ScriptedAdNetwork::FillNative(NativeAssets assets, ResponseInfo info) {
    // Tested before an id is made, so a fill with nothing waiting uses up no number.
    if (nativeLoads_.empty()) {
        return nullptr;
    }
    if (info.responseId.empty()) {
        info = {"scripted-" + std::to_string(++answered_), kAdapterName};
    }
    auto ad = std::make_unique<ScriptedNativeAd>(calls);
    Ref<ScriptedNativeAd> handle(ad.get());
    TakeOldest(nativeLoads_)({std::move(ad), std::move(assets), std::move(info), std::nullopt});
    return handle;
}

bool ScriptedAdNetwork::FailNative(AdError error) {
    if (nativeLoads_.empty()) {
        return false;
    }
    TakeOldest(nativeLoads_)({nullptr, {}, {}, std::move(error)});
    return true;
}

void ScriptedAdNetwork::UpdateConsent(const ConsentRequestParameters& parameters,
                                      std::function<void(ConsentUpdate)> reply) {
    calls.push_back("UpdateConsent");
    // Only the newest parameters are kept, even while several updates wait for their answers.
    lastConsentParameters = parameters;
    consentUpdates_.push_back(std::move(reply));
}

bool ScriptedAdNetwork::AnswerConsentUpdate(ConsentUpdate update) {
    if (consentUpdates_.empty()) {
        return false;
    }
    TakeOldest(consentUpdates_)(std::move(update));
    return true;
}

void ScriptedAdNetwork::LoadConsentForm(std::function<void(ConsentFormLoad)> reply) {
    calls.push_back("LoadConsentForm");
    formLoads_.push_back(std::move(reply));
}

Ref<ScriptedConsentForm> ScriptedAdNetwork::FillConsentForm() {
    if (formLoads_.empty()) {
        return nullptr;
    }
    auto form = std::make_unique<ScriptedConsentForm>(calls);
    // As with the ads, the handle is made before the form moves into the reply, which then owns
    // it.
    Ref<ScriptedConsentForm> handle(form.get());
    TakeOldest(formLoads_)({std::move(form), std::nullopt});
    return handle;
}

bool ScriptedAdNetwork::FailConsentForm(FormError error) {
    if (formLoads_.empty()) {
        return false;
    }
    TakeOldest(formLoads_)({nullptr, std::move(error)});
    return true;
}

// Only logged: consent updates and form loads that are waiting stay queued and can still be
// answered.
void ScriptedAdNetwork::ResetConsent() {
    calls.push_back("ResetConsent");
}

} // namespace engine::ads
