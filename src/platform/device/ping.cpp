/*
 * Holds the shared pinger that each new Ping calls once to start its probe; isDone then polls that
 * probe until it answers and drops it.
 */
#include "platform/device/ping.h"

#include <utility>

namespace engine {
namespace {

Pinger g_pinger;

} // namespace

void SetPinger(Pinger pinger) {
    g_pinger = std::move(pinger);
}

Ping::Ping(std::string ip) : ip_(std::move(ip)) {
    if (g_pinger) {
        probe_ = g_pinger(ip_);
    }
    done_ = probe_ == nullptr;
}

bool Ping::isDone() {
    if (done_) {
        return true;
    }
    if (const std::optional<int> answer = probe_->Poll()) {
        time_ = *answer;
        done_ = true;
        probe_.reset();
    }
    return done_;
}

} // namespace engine
