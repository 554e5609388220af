/*
 * MarkLoading runs before the 0.3 s wait, after which the held-back load of sceneName begins.
 */
#include "menus/loading_start.h"

void Loading_Start::OnCheckStart() {
    MarkLoading();
    StartSequence(StartAfterDelay());
}

engine::Sequence Loading_Start::StartAfterDelay() {
    co_await engine::Seconds{kStartDelay};
    co_await HeldBackLoad(sceneName);
}
