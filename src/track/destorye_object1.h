#pragma once

// As Destorye_Object, and it can also be switched off from a button or an animation event.

#include "platform/core/component.h"

class Destorye_Object1 : public engine::Component {
public:
    float DestoryeTime = 0; // game seconds

    void OnCheckDisableObject();

protected:
    void Awake() override { Invoke(&Destorye_Object1::Remove, DestoryeTime); }

private:
    void Remove();
};
