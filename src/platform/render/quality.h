#pragma once

// The graphics quality level, from 0 (lightest) to 5 (the default, everything shown). It is
// engine-wide, like the time scale, and holds until it is set again. What each level shows:
//
//   level  particles made  smooth edges  detail drawn            text shadows
//   0      25 %            no            minimumQuality 0 only   no
//   1      40 %            no            up to 1                 no
//   2      55 %            no            up to 2                 yes
//   3      70 %            yes           up to 3                 yes
//   4      85 %            yes           up to 4                 yes
//   5      100 %           yes           all                     yes
//
// Smooth edges fade every drawn shape's border over a pixel instead of stepping from one
// pixel to the next. A renderer's `minimumQuality` marks what can go on a slow device (far
// parallax layers, clouds): it is drawn only while the level is at least that.

namespace engine {

class QualitySettings {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 5;

    static int GetQualityLevel();
    // Clamped to kLowest..kHighest; takes effect from the next frame drawn.
    static void SetQualityLevel(int level);

    static float ParticleShare();
    static bool SmoothEdges();
    static bool TextShadows();
    static bool Draws(int minimumQuality) { return minimumQuality <= GetQualityLevel(); }
    // Grows at every change of level, so a renderer knows to paint its cached pictures again.
    static int Generation();
};

} // namespace engine
