/*
 * Compares the saved switch with 1 at the start. Any other value, or having no settings store,
 * shows the default set and hides the other.
 */
#include "race/gameplay_ab_test.h"

#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

void GameplayAbTest::Start() {
    const engine::Settings* settings = engine().services().Find<engine::Settings>();
    const bool ab = settings != nullptr && settings->GetInt(keys::GamePlayDv, 0) == kAbVariant;
    if (AbTest_Data) {
        AbTest_Data->SetActive(ab);
    }
    if (Default_Data) {
        Default_Data->SetActive(!ab);
    }
}
