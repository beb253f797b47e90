#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MudRunner::SoundGen {

// A mono 16-bit PCM .wav file, the plainest form every sound device reads.
class WaveFile {
public:
    // The file's bytes for samples in -1..1 (clipped beyond) at `sampleRate`.
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
    // Writes the bytes; false with `error` set when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::string& bytes, std::string& error);
};

}  // namespace MudRunner::SoundGen
