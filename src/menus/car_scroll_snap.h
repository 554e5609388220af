#pragma once

// The car screen's snapping list: on "Vehicle_Setting" it opens on the panel stored under
// "SetPanel" and stores every panel it is sent to, so the screen reopens on the car last
// looked at.

#include "platform/ui/scroll_snap.h"

class CarScrollSnap : public engine::ScrollSnap {
protected:
    void OnListStarted() override;
    void OnPanelChanged(int index) override;

private:
    bool OnCarScreen();
};
