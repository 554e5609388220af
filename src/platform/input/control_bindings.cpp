#include "platform/input/control_bindings.h"

#include "platform/ui/ui_system.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);
// Virtual pointers sit far below any real finger or mouse id.
constexpr PointerId kVirtualPointerBase = -1000000;

int PadSource(PadInput pad) {
    return kKeyCount + static_cast<int>(pad);
}

} // namespace

PointerId ControlBindings::PointerFor(int source) {
    return kVirtualPointerBase - source;
}

ControlBindings::ControlBindings(Input& input, UiSystem& ui, const ControlDef& def)
    : input_(input), ui_(ui), focusLossControl_(def.focusLossControl) {
    for (const KeyBinding& b : def.keys) {
        bindings_.push_back({static_cast<int>(b.key), b.control});
    }
    for (const PadBinding& b : def.pads) {
        bindings_.push_back({PadSource(b.pad), b.control});
    }
}

void ControlBindings::Hold(int source, bool down) {
    for (const Binding& b : bindings_) {
        if (b.source != source) {
            continue;
        }
        if (down) {
            ui_.PressNamed(PointerFor(source), b.control);
        } else {
            ui_.ReleaseVirtual(PointerFor(source));
        }
        return;
    }
}

void ControlBindings::OnFrameBegin() {
    for (int k = 0; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        if (input_.GetKeyDown(key)) {
            Hold(k, true);
        }
        if (input_.GetKeyUp(key)) {
            Hold(k, false);
        }
    }
    if (keyboardAxis) {
        const bool right = input_.GetKey(Key::Right) || input_.GetKey(Key::D);
        const bool left = input_.GetKey(Key::Left) || input_.GetKey(Key::A);
        input_.SetAxis(kHorizontalAxis, static_cast<float>(right) - static_cast<float>(left));
    }
}

void ControlBindings::PadChanged(PadInput pad, bool down) {
    Hold(PadSource(pad), down);
}

} // namespace engine
