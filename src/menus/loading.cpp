#include "menus/loading.h"

#include "menus/store.h"
#include "state/keys.h"

void Loading::Awake() {
    const engine::Settings* store = StoreOf(engine());
    is_load = store != nullptr && store->GetInt(keys::PrivacyPolicy, 0) == keys::Yes;
}
