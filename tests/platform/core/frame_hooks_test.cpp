#include "support/headless.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts its Updates; may switch another counter off or on in the middle of a frame.
struct Counter : engine::Component {
    int updates = 0;
    Counter* toggles = nullptr;
    void Update() override {
        ++updates;
        if (toggles != nullptr) {
            toggles->SetEnabled(!toggles->enabled());
        }
    }
};

struct Idle : engine::Component {};

// Components with and without an Update, switched off and on across compactions: every
// enabled counter is called exactly once a frame, whatever moved around it.
TEST(FrameHooks, EveryEnabledComponentIsCalledOnceAFrame) {
    testing_support::HeadlessEngine h;
    std::vector<Counter*> counters;
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& o = h.engine.activeScene().CreateObject("o");
        o.AddComponent<Idle>();
        counters.push_back(&o.AddComponent<Counter>());
    }
    h.Frames(2);
    counters[1]->toggles = counters[6]; // off in the frame, on in the next
    counters[5]->SetEnabled(false);
    std::vector<int> before;
    for (Counter* c : counters) {
        before.push_back(c->updates);
    }
    h.Frames(1);
    const std::vector<int> expected{1, 1, 1, 1, 1, 0, 0, 1};
    for (size_t i = 0; i < counters.size(); ++i) {
        EXPECT_EQ(counters[i]->updates - before[i], expected[i]) << "counter " << i;
        before[i] = counters[i]->updates;
    }
    counters[1]->toggles = nullptr;
    counters[6]->SetEnabled(true);
    counters[5]->SetEnabled(true);
    counters[0]->SetEnabled(false);
    h.Frames(1);
    for (size_t i = 0; i < counters.size(); ++i) {
        EXPECT_EQ(counters[i]->updates - before[i], i == 0 ? 0 : 1) << "counter " << i;
    }
}

} // namespace
