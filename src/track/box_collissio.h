#pragma once

// The crate that never shakes the device.

#include "track/box_collission.h"

class BoxCollissio : public Crate {
public:
    BoxCollissio() : Crate(false) {}
};
