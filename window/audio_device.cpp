#include "window/audio_device.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include <AL/alc.h>

namespace bublarium {
namespace {

// Standard error sent to /dev/null while it lives. Without a device, ALSA and OpenAL each write what they
// tried to standard error, a dozen lines at every start; the game's one line says enough.
class QuietStandardError {
public:
    QuietStandardError() {
        std::cerr.flush();
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (kept_ >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
            close(kept_);
            kept_ = -1;
        }
        close(nowhere);
    }
    ~QuietStandardError() {
        if (kept_ < 0) return;
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int kept_ = -1;
};

}  // namespace

bool audio_device_present() {
    const QuietStandardError quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    alcCloseDevice(device);
    return true;
}

}  // namespace bublarium
