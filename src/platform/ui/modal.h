#pragma once

// Marks a dialog's object: while it is active the dialog holds the screen, and what would open
// over it from outside the scene (an ad network's form) waits until it closes.

#include "platform/core/component.h"

namespace engine {

class Engine;

class Modal : public Component {};

bool ModalOpen(Engine& engine);

} // namespace engine
