#pragma once

// The win panel's gaps: each car's time over the finish line against the player's, written
// beside its place when the panel opens ("+2.4 s" behind the player, "-0.8 s" ahead). An
// opponent still short of the line then is listed by name as "did not finish" rather than
// leaving a bare dash.

#include "race/levelcomplete_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <optional>
#include <string>
#include <vector>

namespace scenes {

class RaceGaps : public engine::Component {
public:
    static constexpr const char* kUnranked = "-";
    static constexpr const char* kDidNotFinish = "did not finish";

    engine::Ref<LevelComplete_Controller> controller;
    engine::Ref<engine::SceneObject> panel;
    std::vector<engine::Ref<engine::Text>> gaps; // one per rank row

    static std::string Wording(double seconds);

protected:
    void Update() override;

private:
    void NoteCrossings();
    void Write();
    std::optional<size_t> PlayerRow() const;
    std::string MissingOpponent() const;

    std::vector<std::optional<double>> crossed_;
    bool written_ = false;
};

} // namespace scenes
