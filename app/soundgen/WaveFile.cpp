/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and separately
 * puts a string of bytes on disk. Encode does no file access and Write knows nothing of the
 * format, so the tool can write its JSON and Markdown through it too.
 */
#include "app/soundgen/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace MudRunner::SoundGen {

namespace {

// Appends the low bytes of value, least significant first as RIFF wants, whatever the host's byte
// order: 22050 (0x5622) in two bytes becomes 22 56 in hex.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

std::string WaveFile::Encode(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);                                       // format block size
    Put(out, 1, 2);                                        // PCM
    Put(out, 1, 2);                                        // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                        // bytes per frame
    Put(out, 16, 2);                                       // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping comes first because a value beyond 16 bits would wrap round.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool WaveFile::Write(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) return true;
    error = "cannot write " + path.string();
    return false;
}

}  // namespace MudRunner::SoundGen
