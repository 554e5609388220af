/*
 * Holds one quality level for the whole program and answers from it what may be drawn. The queries
 * read the level afresh on each call, so a change takes effect at once.
 */
#include "platform/render/quality.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kSmoothEdgesFrom = 3;
constexpr int kTextShadowsFrom = 2;
constexpr std::array<float, QualitySettings::kHighest + 1> kParticleShare{0.25f, 0.4f,  0.55f,
                                                                          0.7f,  0.85f, 1.0f};

int g_level = QualitySettings::kHighest;
int g_generation = 0;

} // namespace

int QualitySettings::GetQualityLevel() {
    return g_level;
}

void QualitySettings::SetQualityLevel(int level) {
    // The level is also the index into the particle shares, and the clamp keeps it from passing
    // the last one.
    const int clamped = std::clamp(level, kLowest, kHighest);
    if (clamped != g_level) {
        g_level = clamped;
        // Counts real changes only, so comparing a remembered number with Generation tells whether
        // the level was changed since.
        ++g_generation;
    }
}

float QualitySettings::ParticleShare() {
    return kParticleShare[static_cast<size_t>(g_level)];
}

bool QualitySettings::SmoothEdges() {
    return g_level >= kSmoothEdgesFrom;
}

bool QualitySettings::TextShadows() {
    return g_level >= kTextShadowsFrom;
}

int QualitySettings::Generation() {
    return g_generation;
}

} // namespace engine
