/*
 * Switches the listed rectangles between two layouts by the screen's aspect, writing to them only
 * when the layout changes or an entry was added.
 */
#include "race/compact_hud.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace {

// A window a pixel off 4:3 counts as 4:3.
constexpr float kAspectSlack = 0.005f;

} // namespace

void CompactHud::Add(engine::RectTransform& rect, Spot compact) {
    entries.push_back({engine::Ref<engine::RectTransform>(rect),
                       {rect.anchoredPosition, rect.sizeDelta},
                       compact});
    // Makes the next Apply place the new entry even if the layout stays the same.
    applied_ = false;
}

void CompactHud::Apply() {
    const engine::UiSystem* ui = engine().services().Find<engine::UiSystem>();
    // Avoids dividing by a zero height; the next frame tries again.
    if (ui == nullptr || ui->screenSize().y <= 0) {
        return;
    }
    const engine::Vec2 screen = ui->screenSize();
    // 1025×768 is 1.3346, within 1.3383, so compact.
    const bool compact = screen.x / screen.y <= kCompactUpToAspect + kAspectSlack;
    if (applied_ && compact == compact_) {
        return;
    }
    compact_ = compact;
    applied_ = true;
    for (const Entry& e : entries) {
        if (e.rect) {
            const Spot& spot = compact ? e.compact : e.usual;
            e.rect->anchoredPosition = spot.position;
            e.rect->sizeDelta = spot.size;
        }
    }
}
