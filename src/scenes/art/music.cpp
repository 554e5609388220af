/*
 * Synthesizes the music by laying timed tones and noises into one buffer. The drums are placed
 * beat by beat over the whole length, the harmony bar by bar from the chord table. Times are all
 * derived from kBeat, so a new tempo moves every note, though the envelopes and drum lengths stay
 * in fixed seconds.
 */
#include "scenes/art/music.h"

#include "scenes/art/synth.h"

namespace art {
namespace {

constexpr float kBeat = 0.5f; // 120 beats a minute
constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;
// 0.5 * 4 * 4 = 8 seconds.
constexpr float kLength = kBeat * kBars * kBeatsPerBar;

// Semitones from A4: each bar's chord (root, third, fifth).
constexpr int kChords[kBars][3] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
// Positions within a chord, not semitones: 0 is the root, 1 the third, 2 the fifth.
constexpr int kArpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};

void Drums(Synth& s) {
    for (int beat = 0; beat < kBars * kBeatsPerBar; ++beat) {
        const float t = kBeat * static_cast<float>(beat);
        // A sine falling from 130 to 45 Hz on every beat; the short noise after it falls halfway
        // to the next beat.
        s.Tone(t, 0.25f, 130, 45, Wave::Sine, 0.9f, {0.002f, 0.08f, 0.03f});
        s.Noise(t + kBeat * 0.5f, 0.04f, 0.15f, 0, {0.001f, 0.012f, 0.01f}, 21u + beat);
        // Beats count from 0, so this is the second and fourth of each bar. The last argument runs
        // 40 to 55 here and 21 to 36 above, so no two noises share a value.
        if (beat % 2 == 1) {
            s.Noise(t, 0.16f, 0.35f, 0.35f, {0.001f, 0.05f, 0.03f}, 40u + beat);
        }
    }
}

void Harmony(Synth& s) {
    for (int bar = 0; bar < kBars; ++bar) {
        const float start = kBeat * kBeatsPerBar * static_cast<float>(bar);
        const float barLength = kBeat * kBeatsPerBar;
        // The chord is held for the whole bar, an octave below the table.
        for (int note : kChords[bar]) {
            s.Tone(start, barLength, NoteHz(note - 12), NoteHz(note - 12), Wave::Triangle, 0.1f,
                   {0.08f, 0, 0.15f});
        }
        for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth) {
            const float t = start + kBeat * 0.5f * static_cast<float>(eighth);
            // Two octaves below the table, so the bass of the first bar is the A at 110 Hz.
            const int root = kChords[bar][0] - 24;
            s.Tone(t, kBeat * 0.45f, NoteHz(root), NoteHz(root), Wave::Triangle, 0.35f,
                   {0.005f, 0.2f, 0.03f});
        }
        for (int step = 0; step < kBeatsPerBar * 4; ++step) {
            const float t = start + kBeat * 0.25f * static_cast<float>(step);
            // The eight-step pattern plays twice a bar, an octave above the table. Step 5 of the
            // first bar takes entry 2, the fifth, and gives 7 + 12 = 19 semitones above A4.
            const int note = kChords[bar][kArpeggio[step % 8]] + 12;
            s.Tone(t, kBeat * 0.22f, NoteHz(note), NoteHz(note), Wave::Square, 0.05f,
                   {0.002f, 0.06f, 0.02f});
        }
    }
}

} // namespace

std::shared_ptr<engine::AudioClip> MusicLoop() {
    Synth s(kLength);
    Drums(s);
    Harmony(s);
    // Comes after both groups are mixed, so their balance is kept and the level is set on the sum.
    s.Normalize(0.75f);
    return s.Clip("Music");
}

} // namespace art
