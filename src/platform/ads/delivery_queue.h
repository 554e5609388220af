#pragma once

// Calls run on the main thread at the start of a frame, after some real time when asked. A
// call posted while the queue runs waits for the next frame, so nothing posted by a call runs
// inside it, and nothing runs inside the call that posted it. Real time goes on while the
// game's time scale is 0.

#include "platform/core/system.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

namespace ads {

class DeliveryQueue : public System {
public:
    explicit DeliveryQueue(Engine& engine);
    ~DeliveryQueue() override;
    DeliveryQueue(const DeliveryQueue&) = delete;
    DeliveryQueue& operator=(const DeliveryQueue&) = delete;

    void Post(std::function<void()> call, double afterRealSeconds = 0);
    int pendingCount() const { return static_cast<int>(waiting_.size()); }

    void OnFrameBegin() override;

private:
    struct Entry {
        double due;
        uint64_t order;
        std::function<void()> call;
    };

    Engine& engine_;
    std::vector<Entry> waiting_;
    std::vector<Entry> running_;
    uint64_t nextOrder_ = 0;
};

} // namespace ads
} // namespace engine
