// Whether the machine has an audio device to play on.
#pragma once

namespace bublarium {

// Opens and closes OpenAL's default device, quietly. Asked before any SFML sound exists: without a device,
// SFML would report a failed OpenAL call for every sound made and every sound played.
bool audio_device_present();

}  // namespace bublarium
