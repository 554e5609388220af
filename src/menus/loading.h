#pragma once

// Records at start whether the main page's privacy policy was accepted.

#include "platform/core/component.h"

class Loading : public engine::Component {
public:
    bool is_load = false;

protected:
    void Awake() override;
};
