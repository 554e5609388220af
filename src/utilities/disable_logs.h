#pragma once

// The log switch of a run: when activated it turns every later log line of the game on or
// off, until another one is activated.

#include "platform/core/component.h"

class DisableLogs : public engine::Component {
public:
    bool ShowLogs = true;

protected:
    void Awake() override;
};
