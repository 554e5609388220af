/*
 * Destroys the owning object when the timer set in Awake fires.
 */
#include "track/destorye_object.h"

#include "platform/core/engine.h"

void Destorye_Object::Remove() {
    engine().Destroy(gameObject());
}
