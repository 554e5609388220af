#pragma once

// Tells cheaply whether an object may have moved since it was last looked at: its local
// position and rotation, its parents' whole transforms and the parents themselves are
// compared with what they were, with none of the turning a world pose needs. The physics
// steps ask it for every body and collider, asleep or not, since game code may move any of
// them; only those it may have moved are worked out in full. Deep objects are always reported
// moved.

#include "platform/core/scene_object.h"

#include <array>

namespace engine {

class PoseWatch {
public:
    bool MayHaveMoved(const SceneObject& object) const {
        const SceneObject* o = &object;
        for (int i = 0; i < count_; ++i, o = o->parent()) {
            const Link& link = links_[static_cast<size_t>(i)];
            // The object's own scale sizes its shapes but moves nothing: an object that turns by
            // narrowing its drawing is not worked out again every step.
            if (o != link.object || !(o->localPosition == link.position) ||
                o->localRotation != link.rotation || (i > 0 && !(o->localScale == link.scale))) {
                return true;
            }
        }
        return count_ == 0 || o != nullptr;
    }
    void Take(const SceneObject& object) {
        count_ = 0;
        for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
            if (count_ == kDeepest) {
                count_ = 0; // too deep to watch
                return;
            }
            links_[static_cast<size_t>(count_++)] = {o, o->localPosition, o->localRotation,
                                                     o->localScale};
        }
    }

private:
    static constexpr int kDeepest = 6;
    struct Link {
        const SceneObject* object = nullptr;
        Vec3 position;
        float rotation = 0;
        Vec2 scale;
    };
    std::array<Link, kDeepest> links_{};
    int count_ = 0; // none taken: anything may have happened
};

} // namespace engine
