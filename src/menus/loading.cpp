/*
 * Sets is_load in Awake; a missing store or a key never stored counts as not accepted.
 */
#include "menus/loading.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/store.h"

void Loading::Awake() {
    const engine::Settings* store = StoreOf(engine());
    is_load = store != nullptr && store->GetInt(keys::PrivacyPolicy, 0) == keys::Yes;
}
