/*
 * Turns key and pad input into presses of on-screen controls through virtual pointers, one per
 * source. Keys are polled at frame begin from Input's edges, while pad changes arrive between
 * frames and act at once; both end in Hold, which looks the source up in the bindings and presses
 * or releases through UiSystem. Presses that succeed collect in a pending set that becomes
 * readable at the next OnFrameBegin.
 */
#include "platform/input/control_bindings.h"

#include "platform/ui/travel.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// Virtual pointers sit far below any real finger or mouse id.
constexpr PointerId kVirtualPointerBase = -1000000;

} // namespace

PointerId ControlBindings::PointerFor(int source) {
    // Each source gets its own id, so two held keys never share a pointer: source 0 is -1000000,
    // source 3 is -1000003.
    return kVirtualPointerBase - source;
}

ControlBindings::ControlBindings(Input& input, UiSystem& ui, const ControlDef& def)
    : input_(input), ui_(ui) {
    Rebind(def);
}

void ControlBindings::Rebind(const ControlDef& def) {
    // Every source is released, bound or not, before the bindings change, so no control stays
    // pressed by an input that no longer names it.
    for (int source = 0; source < kSourceCount; ++source) {
        ui_.ReleaseVirtual(PointerFor(source));
    }
    def_ = def;
    focusLossControl_ = def.focusLossControl;
    bindings_.clear();
    for (const KeyBinding& b : def.keys) {
        bindings_.push_back({static_cast<int>(b.key), b.control});
    }
    for (const PadBinding& b : def.pads) {
        bindings_.push_back({PadSource(b.pad), b.control});
    }
}

void ControlBindings::Hold(int source, bool down, float travel) {
    // The first binding of a source wins and later duplicates are ignored; a source without a
    // binding does nothing.
    for (const Binding& b : bindings_) {
        if (b.source != source) {
            continue;
        }
        if (down) {
            if (ui_.PressNamed(PointerFor(source), b.control, travel)) {
                pressedControlPending_.set(static_cast<size_t>(source));
            }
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
    // Published after the key loop, so keys pressed in this frame count alongside pad presses made
    // since the last one. Moving it earlier would show key presses a frame late.
    pressedControl_ = pressedControlPending_;
    pressedControlPending_.reset();
}

void ControlBindings::PadChanged(PadInput pad, bool down) {
    if (down) {
        input_.PressPad(pad);
    } else {
        input_.ReleasePad(pad);
    }
    Hold(PadSource(pad), down);
}

void ControlBindings::PadTravel(PadInput pad, float raw) {
    const float travel = ShapedTravel(raw);
    const bool down = travel > 0;
    // Input's held state tells a new press from further movement: while held, only the pointer's
    // travel is updated and no second press is made.
    if (down == input_.GetPad(pad)) {
        if (down) {
            ui_.pointers().SetTravel(PointerFor(PadSource(pad)), travel);
        }
        return;
    }
    if (down) {
        input_.PressPad(pad);
    } else {
        input_.ReleasePad(pad);
    }
    Hold(PadSource(pad), down, travel);
}

} // namespace engine
