#pragma once

// The OpenAL Soft device and context. Opening can fail (no sound card, a locked device); the
// game then runs silent.

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    // None when no device opens.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    std::string Name() const;

private:
    AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALCdevice* device_;
    ALCcontext* context_;
};

} // namespace engine
