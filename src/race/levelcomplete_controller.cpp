#include "race/levelcomplete_controller.h"

#include "platform/log/log.h"

// The platform has no link opener yet: the link is logged so the request is visible.
void LevelComplete_Controller::RateUsLoad() {
    std::string line = "Open link ";
    engine::Log::Info(line.append(storeLink));
}
