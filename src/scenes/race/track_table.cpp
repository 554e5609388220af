#include "scenes/race/track_table.h"

#include "platform/log/log.h"

#include <array>
#include <string>

namespace scenes {
namespace {

using art::Theme;

// The countdown's lights and fire read best against a night sky, so it plays on the night
// tracks. A track costs the coins of a few races.
const std::array<TrackInfo, 6> kTracks{{
    {1, "Track1", Theme::Countryside, false, kDayDistances, false, 0},
    {2, "Track2", Theme::Desert, false, kDayDistances, false, 5000},
    {3, "Track3", Theme::Snow, false, kDayDistances, false, 10000},
    {4, "Track4", Theme::Forest, true, kNightDistances, true, 15000},
    {5, "Track5", Theme::Canyon, false, kDayDistances, false, 20000},
    {6, "Track6", Theme::City, true, kNightDistances, true, 25000},
}};

} // namespace

std::span<const TrackInfo> TrackTable() {
    return kTracks;
}

const TrackInfo& TrackFor(int number) {
    for (const TrackInfo& track : kTracks) {
        if (track.number == number) {
            return track;
        }
    }
    std::string message = "currentTrack ";
    engine::Log::Info(
        message.append(std::to_string(number)).append(" is not a track; track 1 is used"));
    return kTracks.front();
}

} // namespace scenes
