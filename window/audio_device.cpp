#include "window/audio_device.hpp"

#include <AL/alc.h>

namespace bublarium {

bool audio_device_present() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    alcCloseDevice(device);
    return true;
}

}  // namespace bublarium
