/*
 * Searches afresh on each call, so no open-dialog count is kept.
 */
#include "platform/ui/modal.h"

#include "platform/core/engine.h"

namespace engine {

bool ModalOpen(Engine& engine) {
    return engine.FindObjectOfType<Modal>() != nullptr;
}

} // namespace engine
