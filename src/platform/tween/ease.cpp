/*
 * Eases a share clamped to 0..1: at 0.5, OutQuad gives 0.75 and Linear 0.5.
 */
#include "platform/tween/ease.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace engine
