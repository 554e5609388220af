#include "platform/ads/delivery_queue.h"

#include "platform/core/engine.h"

#include <algorithm>

namespace engine::ads {
namespace {

// Real time sums frame lengths, so a wait of exactly N frames may fall short by a rounding.
constexpr double kTimeSlack = 1e-6;

} // namespace

DeliveryQueue::DeliveryQueue(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this);
}

DeliveryQueue::~DeliveryQueue() {
    engine_.RemoveSystem(*this);
}

void DeliveryQueue::Post(std::function<void()> call, double afterRealSeconds) {
    const double now = engine_.time().realtimeSinceStartup;
    waiting_.push_back({now + std::max(afterRealSeconds, 0.0), nextOrder_++, std::move(call)});
}

void DeliveryQueue::OnFrameBegin() {
    const double now = engine_.time().realtimeSinceStartup + kTimeSlack;
    const auto due = std::partition(waiting_.begin(), waiting_.end(),
                                    [now](const Entry& e) { return e.due > now; });
    running_.assign(std::make_move_iterator(due), std::make_move_iterator(waiting_.end()));
    waiting_.erase(due, waiting_.end());
    // Posting order breaks ties, so the order the partition lost comes back.
    std::sort(running_.begin(), running_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Entry& entry : running_) {
        entry.call();
    }
    running_.clear();
}

} // namespace engine::ads
