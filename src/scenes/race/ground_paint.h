#pragma once

// Repaints the level's ground in the track's theme once the level content is there: the
// content is shared by the tracks of one time of day, the colours are the track's own.

#include "platform/core/component.h"
#include "platform/render/color.h"

namespace scenes {

class GroundPaint : public engine::Component {
public:
    engine::Color grassFrom, earthFrom;
    engine::Color grassTo, earthTo;

protected:
    void Start() override;

private:
    engine::Color Mapped(engine::Color c) const;
};

} // namespace scenes
