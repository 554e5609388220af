#pragma once

// A car part that reads the race: the layer check must refuse it.

#include "race/start_point.h"
#include "vehicle/car_controller.h"
