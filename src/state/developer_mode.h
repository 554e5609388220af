#pragma once

// What the command line's developer flag (--developer) allows: the menu tools' reset key,
// which erases every stored key. The game hands it to the components as an engine service.

struct DeveloperMode {
    bool on = false;
};
