#pragma once

// Removes its scene object a set time after it first becomes active: effects clean up after
// themselves.

#include "platform/core/component.h"

class Destorye_Object : public engine::Component {
public:
    float DestoryeTime = 0; // game seconds

protected:
    void Awake() override { Invoke(&Destorye_Object::Remove, DestoryeTime); }

private:
    void Remove();
};
