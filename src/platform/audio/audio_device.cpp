/*
 * Opens the default OpenAL device with one context and makes that context current for the process.
 * Open returns either a complete device or none with a reason in `error`, undoing the steps
 * already taken.
 */
#include "platform/audio/audio_device.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        error = "no audio device opens";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        error = "the audio device gives no context";
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // OpenAL does not destroy a current context, so it is released first; the device closes only
    // once its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::string AudioDevice::Name() const {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

} // namespace engine
