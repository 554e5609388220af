#pragma once

// The plain values that ad calls and events carry: requests, errors, what an answer came from,
// money an ad earned, rewards, banner sizes and the start-up status.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ads {

// A request for an ad. The networks here serve every request alike; the keywords travel to a
// network that targets by them.
struct AdRequest {
    std::vector<std::string> keywords;
};

// Error codes shared by every network.
namespace error_code {
inline constexpr int kInternal = 0;
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNetwork = 2;
inline constexpr int kNoFill = 3;
inline constexpr int kAlreadyShown = 4;
inline constexpr int kAnotherAdShowing = 5;
inline constexpr int kNotReady = 6;
inline constexpr int kShowFailed = 7;
} // namespace error_code

struct AdError {
    int code = error_code::kInternal;
    std::string message;

    std::string ToString() const;
};

// Where a loaded ad came from, for the log.
struct ResponseInfo {
    std::string responseId;
    std::string adapterName;

    std::string ToString() const;
};

// What an ad earned: micros of `currencyCode`.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AdPosition { Top, Bottom };

// A banner's size in the canvas's reference units (the phone's density-independent pixels).
struct AdSize {
    // As a width: the whole width of the screen.
    static constexpr int kFullWidth = -1;

    int width = 0;
    int height = 0;

    // The height a banner anchored to the edge of a landscape screen gets for `width`.
    static AdSize AnchoredAdaptiveLandscape(int width);
    bool fullWidth() const { return width == kFullWidth; }
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

// Options of the whole SDK, set before it starts.
struct SdkOptions {
    // On iOS the app pauses while a full-screen ad is up; other platforms ignore it.
    bool iosAppPauseOnBackground = false;
    // Events always reach the main thread here, the only thread the engine runs; a network
    // adapter over a phone SDK hands the switch on to it.
    bool eventsOnMainThread = true;
};

} // namespace engine::ads
