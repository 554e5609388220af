/*
 * Settles the track number, then loads that track's race scene.
 */
#include "menus/race_entry.h"

#include "state/chosen_track.h"
#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

void RaceEntry::Go() {
    engine::Settings* settings = engine().services().Find<engine::Settings>();
    int number = track;
    if (settings != nullptr) {
        // Zero means no track of its own, so the stored one is read and left unchanged; a button
        // with track 4 stores 4 first. The number is stored as given, before ChosenTrack sees it.
        if (number == 0) {
            number = settings->GetInt(keys::currentTrack, 0);
        } else {
            settings->SetInt(keys::currentTrack, number);
        }
    }
    engine().scenes().LoadSceneAsync(scene_names::Track(ChosenTrack(number)));
}
