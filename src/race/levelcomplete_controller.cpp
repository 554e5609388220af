#include "race/levelcomplete_controller.h"

#include "platform/device/open_link.h"

// The opener refuses, and logs, anything but a web address.
void LevelComplete_Controller::RateUsLoad() {
    engine::OpenLink(storeLink);
}
