#include "scenes/race/track_table.h"

#include "state/chosen_track.h"
#include "state/keys.h"
#include "state/scene_names.h"
#include "state/store.h"

#include "platform/settings/settings.h"

#include <array>

namespace scenes {
namespace {

using art::Theme;

// In track order: the row of track n is at n - 1. The countdown's lights and fire read best
// against a night sky, so it plays on the night tracks. A track costs the coins of a few races.
const std::array<TrackInfo, keys::TrackCount> kTracks{{
    {1, scene_names::Track(1), Theme::Countryside, false, kDayDistances, false, 0},
    {2, scene_names::Track(2), Theme::Desert, false, kDayDistances, false, 5000},
    {3, scene_names::Track(3), Theme::Snow, false, kDayDistances, false, 10000},
    {4, scene_names::Track(4), Theme::Forest, true, kNightDistances, true, 15000},
    {5, scene_names::Track(5), Theme::Canyon, false, kDayDistances, false, 20000},
    {6, scene_names::Track(6), Theme::City, true, kNightDistances, true, 25000},
}};

} // namespace

std::span<const TrackInfo> TrackTable() {
    return kTracks;
}

const TrackInfo& TrackFor(int number) {
    return kTracks[static_cast<size_t>(ChosenTrack(number) - 1)];
}

const TrackInfo& CurrentTrack(engine::Engine& engine) {
    const engine::Settings* settings = StoreOf(engine);
    const int32_t track = settings != nullptr ? settings->GetInt(keys::currentTrack) : 0;
    return TrackFor(track >= 1 && track <= keys::TrackCount ? track : 1);
}

} // namespace scenes
