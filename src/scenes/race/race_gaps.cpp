/*
 * Notes when each row of the ranking gets a name and, once the win panel is open, writes the gaps
 * to the player. Update notes crossings every frame until Write has run, then does nothing more.
 * Rows, gaps and crossed_ share one index.
 */
#include "scenes/race/race_gaps.h"

#include "race/rank_count.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace scenes {

std::string RaceGaps::Wording(double seconds) {
    char text[32];
    // Rounding first sends halves away from zero: 0.25 becomes 0.3 and prints as "+0.3 s".
    std::snprintf(text, sizeof text, "%+.1f s", std::round(seconds * 10) / 10);
    return text;
}

void RaceGaps::Update() {
    if (!controller || written_) {
        return;
    }
    // Before Write, so a car that crosses in the frame the panel opens still counts.
    NoteCrossings();
    if (panel && panel->activeInHierarchy()) {
        Write();
    }
}

// A row takes its name in the physics step in which its car crosses; the frame's time is
// the crossing's to within a frame.
void RaceGaps::NoteCrossings() {
    const auto& rows = controller->playerName;
    // Keeps the times already noted and adds empty ones for new rows.
    crossed_.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!crossed_[i] && rows[i] && rows[i]->text != kUnranked) {
            crossed_[i] = time().time;
        }
    }
}

std::optional<size_t> RaceGaps::PlayerRow() const {
    const auto& rows = controller->playerName;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] && rows[i]->text == Rank_Count::kPlayerName) {
            return i;
        }
    }
    return std::nullopt;
}

std::string RaceGaps::MissingOpponent() const {
    const auto& rows = controller->playerName;
    for (const char* name : Rank_Count::kOpponentNames) {
        const bool listed = std::any_of(
            rows.begin(), rows.end(), [name](const auto& row) { return row && row->text == name; });
        if (!listed) {
            return name;
        }
    }
    return {};
}

void RaceGaps::Write() {
    // Also ends the noting of crossings, which would otherwise take the names filled in below for
    // finishes.
    written_ = true;
    const std::optional<size_t> player = PlayerRow();
    const auto& rows = controller->playerName;
    for (size_t i = 0; i < rows.size() && i < gaps.size(); ++i) {
        if (!rows[i] || !gaps[i]) {
            continue;
        }
        if (!crossed_[i]) {
            // Looked up afresh for each empty row: the name written just before now counts as
            // listed, so two empty rows get different opponents. If none is missing, the row keeps
            // its dash.
            const std::string name = MissingOpponent();
            if (!name.empty()) {
                rows[i]->text = name;
                gaps[i]->text = kDidNotFinish;
            }
        } else if (player && i != *player && crossed_[*player]) {
            // Positive when the row's car came in after the player: 32.4 against 30.0 gives "+2.4
            // s".
            gaps[i]->text = Wording(*crossed_[i] - *crossed_[*player]);
        }
    }
}

} // namespace scenes
