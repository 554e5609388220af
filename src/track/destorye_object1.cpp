/*
 * Switching off only deactivates the object, whereas Remove destroys it.
 */
#include "track/destorye_object1.h"

#include "platform/core/engine.h"

void Destorye_Object1::OnCheckDisableObject() {
    gameObject().SetActive(false);
}

void Destorye_Object1::Remove() {
    engine().Destroy(gameObject());
}
