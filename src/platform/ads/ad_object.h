#pragma once

// What every ad object the game holds shares: the SDK that made it, and being cut loose from
// its network when that SDK goes first (the engine destroys the last scenes after the SDK).

#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <utility>

namespace engine::ads {

class MobileAds;

class AdObject : public Object {
public:
    ~AdObject() override;

protected:
    explicit AdObject(MobileAds& sdk);

    // None once the SDK is gone.
    MobileAds* sdk() const;
    // Drops what the network holds for this object.
    virtual void Detach() = 0;

    // Listeners may destroy this object (a closed ad replaced by the next): they run from a
    // copy of the list.
    template <class... Args, class... Values>
    static void Fire(Event<Args...> listeners, Values&&... values) {
        listeners.Invoke(std::forward<Values>(values)...);
    }

private:
    friend class MobileAds;

    Ref<MobileAds> sdk_;
};

} // namespace engine::ads
