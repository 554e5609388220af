/*
 * Checks a track number before it is used to pick a track. 0 and 7 both give 1, while 6 passes
 * unchanged; only the returned number is corrected, not the store.
 */
#include "state/chosen_track.h"

#include "state/keys.h"

#include "platform/log/log.h"

#include <string>

int32_t ChosenTrack(int32_t number) {
    if (number >= 1 && number <= keys::TrackCount) {
        return number;
    }
    std::string message(keys::currentTrack);
    engine::Log::Info(message.append(" ")
                          .append(std::to_string(number))
                          .append(" is not a track; track 1 is used"));
    return 1;
}
