#include "race/levelcomplete_controller.h"

#include "platform/device/open_link.h"

void LevelComplete_Controller::RateUsLoad() {
    engine::OpenLink(storeLink);
}
