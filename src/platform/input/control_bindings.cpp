#include "platform/input/control_bindings.h"

#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// Virtual pointers sit far below any real finger or mouse id.
constexpr PointerId kVirtualPointerBase = -1000000;

} // namespace

PointerId ControlBindings::PointerFor(int source) {
    return kVirtualPointerBase - source;
}

void ControlBindings::BindKey(Key key, std::string_view control) {
    bindings_.push_back({static_cast<int>(key), std::string(control)});
}

void ControlBindings::BindPad(PadInput pad, std::string_view control) {
    bindings_.push_back({PadSource(pad), std::string(control)});
}

void ControlBindings::BindDefaults() {
    BindKey(Key::Right, kGasControl);
    BindKey(Key::D, kGasControl);
    BindKey(Key::Left, kBrakeControl);
    BindKey(Key::A, kBrakeControl);
    BindKey(Key::Space, kJumpControl);
    BindKey(Key::Escape, kPauseControl);
    BindPad(PadInput::RightTrigger, kGasControl);
    BindPad(PadInput::LeftTrigger, kBrakeControl);
    BindPad(PadInput::A, kJumpControl);
    BindPad(PadInput::Start, kPauseControl);
}

std::string_view ControlBindings::ControlForKey(Key key) const {
    for (const Binding& b : bindings_) {
        if (b.source == static_cast<int>(key)) {
            return b.control;
        }
    }
    return {};
}

void ControlBindings::Hold(int source, bool down) {
    for (const Binding& b : bindings_) {
        if (b.source != source) {
            continue;
        }
        if (down) {
            if (ui_.PressNamed(PointerFor(source), b.control)) {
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

} // namespace engine
