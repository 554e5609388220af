#pragma once

// The touch layout editor: the race's controls over a picture of the race screen, moved by
// dragging them and sized by dragging their corner grips, mirrored for the left hand or put
// back to the default, and the one-button switch. A change holds only while every control
// stays inside the area the controls may use and clear of the others (a drag that would
// overlap slides along the other control, or stops). The layout is stored for this screen's
// aspect when a drag ends and at every button.

#include "state/touch_layout.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

#include <array>
#include <string>

class TouchLayoutEditor : public engine::Component {
public:
    // The scene that opened the editor, where Done goes back to.
    static inline std::string cameFrom;

    // In the order of touch_layout's controls.
    std::array<engine::Ref<engine::RectTransform>, touch_layout::kCount> controls;
    engine::Ref<engine::RectTransform> area; // shows where the controls may go
    engine::Ref<engine::Toggle> oneButton;

    // Opens the editor from the active scene, which Done goes back to.
    static void Open(engine::Engine& engine);

    void Mirror();
    void ResetLayout();
    void Done();
    void SetOneButton();

    void Begin();
    // `moved`: canvas units since the drag began.
    void Drag(int control, bool resize, engine::Vec2 moved);
    void End();

    const touch_layout::Layout& layout() const { return layout_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Settings* Store();
    void Load();
    void Save();
    void Show();
    float Width() const { return touch_layout::WidthFor(screen_); }

    touch_layout::Layout layout_;
    touch_layout::Layout atDragStart_;
    engine::Vec2 screen_;
};
