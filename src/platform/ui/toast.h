#pragma once

// A short notification at the bottom of the screen that goes away by itself, counted in real
// time so it also leaves while the game is paused.

#include "platform/core/component.h"

#include <string>
#include <string_view>

namespace engine {

class Engine;

class Toast : public Component {
public:
    static constexpr float kDefaultSeconds = 2.5f;

    // Shows `message` on the active scene's toast, making one (on its own canvas) if needed.
    static Toast& Show(Engine& engine, std::string_view message, float seconds = kDefaultSeconds);

    const std::string& message() const { return message_; }
    bool showing() const { return remaining_ > 0; }

protected:
    void Update() override;

private:
    static Toast& Make(Engine& engine);
    void Display(std::string_view message, float seconds);

    std::string message_;
    float remaining_ = 0;
};

} // namespace engine
