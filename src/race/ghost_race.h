#pragma once

// The race against the best run of this track, level and car. At the start, while ghosts are
// on, the best run drives beside the player as a ghost on the race's clock and its time shows
// beside the distance; at the race end the run just driven is kept when it was faster.

#include "race/run_playback.h"
#include "race/run_recorder.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <optional>
#include <vector>

class GhostRace : public engine::Component {
public:
    static inline engine::Ref<GhostRace> instance;

    // A drawing of each car of the start point, in its order, that plays a run.
    std::vector<engine::Template> looks;
    engine::Ref<RunRecorder> recorder;
    engine::Ref<engine::SceneObject> bestReadout; // shown with the ghost
    engine::Ref<engine::Text> bestText;
    // The pause menu's switch: one of the two shows, as the setting is.
    engine::Ref<engine::SceneObject> hideButton;
    engine::Ref<engine::SceneObject> showButton;

    // Write the setting and hide or bring back the ghost at once.
    void HideGhost();
    void ShowGhost();

    // Once the race has ended and the run was weighed against the best.
    bool settled() const { return settled_; }
    int32_t raceMillis() const { return raceMillis_; }
    std::optional<int32_t> bestMillis() const { return bestMillis_; }
    bool newBest() const { return newBest_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadGhost();
    void Spawn(RecordedRun run);
    void SetGhosts(bool on);
    void Settle();

    engine::Ref<engine::SceneObject> ghost_;
    bool loaded_ = false;
    bool settled_ = false;
    int32_t raceMillis_ = 0;
    std::optional<int32_t> bestMillis_;
    bool newBest_ = false;
};
