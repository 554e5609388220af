#include "platform/device/quit.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::HeadlessEngine;
using testing_support::Recorder;

// Quits in its Update, as an exit dialog's confirm button would.
class Quitter : public engine::Component {
protected:
    void Update() override { engine::Quit(engine()); }
};

TEST(Quit, TheFrameThatAsksEndsAsUsualAndThenTheLoopStops) {
    std::vector<std::string> log;
    HeadlessEngine h;
    engine::SceneObject& object = h.engine.activeScene().CreateObject("Dialog");
    auto& quitter = object.AddComponent<Quitter>();
    quitter.SetEnabled(false);
    auto& recorder = object.AddComponent<Recorder>(log, "r");
    h.Frames(1);
    log.clear();
    quitter.SetEnabled(true);
    int frames = 0;
    while (!h.engine.quitRequested && frames < 10) {
        h.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 1);
    // The rest of that frame still ran: nothing is cut off half way.
    std::erase(log, "r.FixedUpdate");
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    recorder.recordFrameHooks = false;
}

} // namespace
