#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "files/atomic_file.hpp"
#include "screens/sound_files.hpp"

namespace bublarium::sounds {

namespace {

constexpr int bytes_per_sample = 2;
constexpr std::uint32_t header_bytes_after_size = 36;  // "WAVE", the format chunk and the data chunk's header

// WAV numbers are little-endian whatever the machine.
void put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string wav_bytes(const Samples& samples) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * bytes_per_sample);
    std::string bytes = "RIFF";
    put(bytes, header_bytes_after_size + data_bytes, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);  // format chunk size
    put(bytes, 1, 2);   // PCM
    put(bytes, 1, 2);   // mono
    put(bytes, sample_rate, 4);
    put(bytes, sample_rate * bytes_per_sample, 4);  // bytes per second
    put(bytes, bytes_per_sample, 2);                // bytes per frame
    put(bytes, 8 * bytes_per_sample, 2);            // bits per sample
    bytes += "data";
    put(bytes, data_bytes, 4);
    for (float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffff, 2);
    }
    return bytes;
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const Samples& samples) {
    return write_file_atomically(file.string(), wav_bytes(samples));
}

}  // namespace bublarium::sounds
