/*
 * Captures come before presenting, because SDL does not keep the drawn frame's contents
 * afterwards.
 */
#include "platform/window/presenter.h"

#include "platform/device/screen_capture.h"
#include "platform/window/window.h"

namespace engine {

void Presenter::OnDraw(float) {
    capture_.TakePending(window_.renderer());
    SDL_RenderPresent(window_.renderer());
}

} // namespace engine
