/*
 * Plays audio clips through SDL_mixer on a fixed number of channels. Start loads the clip's file
 * on first use, takes a free channel and records the voice number against it; later calls look the
 * channel up by that number. A start inside the clip plays a tail, a chunk that borrows the loaded
 * samples, so tails must be freed before the clips.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace Engine {

MixerAudioBackend::MixerAudioBackend(std::filesystem::path soundFolder) : m_soundFolder(std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw AudioDeviceError(std::string("no sound device: ") + SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem shuts down, because further SDL calls may replace the error
        // text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioDeviceError("no sound device: " + reason);
    }
    Mix_AllocateChannels(kChannels);
    m_channels.resize(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other settings than requested, so sizes come from what it reports:
    // 16-bit stereo at 44100 Hz gives 4 bytes a frame, 176400 a second.
    Mix_QuerySpec(&frequency, &format, &channels);
    m_bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    m_bytesPerSecond = m_bytesPerFrame * frequency;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, then tails go, then the samples they point into.
    Mix_HaltChannel(-1);
    for (int channel = 0; channel < kChannels; ++channel) Release(channel);
    for (auto& [name, chunk] : m_clips)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Load(const AudioClip& clip) {
    auto it = m_clips.find(clip.m_File);
    if (it == m_clips.end()) {
        const std::filesystem::path path = m_soundFolder / clip.m_File;
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk)
            Log::Get().Warning("audio clip '" + clip.Name() + "' stays silent: cannot read " + path.string() + " (" +
                               Mix_GetError() + ")");
        // A failed load is stored as null too, so the file is tried and warned about once.
        it = m_clips.emplace(clip.m_File, chunk).first;
    }
    return it->second;
}

Mix_Chunk* MixerAudioBackend::TailFrom(Mix_Chunk& chunk, float seconds) const {
    // A view into the loaded samples from a whole frame on; it owns nothing.
    const Uint32 frames = static_cast<Uint32>(static_cast<double>(seconds) * m_bytesPerSecond / m_bytesPerFrame);
    // At 176400 bytes a second and 4 a frame, 1.5 s is frame 66150, byte 264600; a later time than
    // the clip holds stops at the buffer's end.
    const Uint32 offset = std::min(frames * static_cast<Uint32>(m_bytesPerFrame), chunk.alen);
    return Mix_QuickLoad_RAW(chunk.abuf + offset, chunk.alen - offset);
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_channels[static_cast<std::size_t>(channel)].voice == voice) return channel;
    return -1;
}

void MixerAudioBackend::Release(int channel) {
    Playing& playing = m_channels[static_cast<std::size_t>(channel)];
    if (playing.tail) Mix_FreeChunk(playing.tail);
    playing = {};
}

AudioBackend::Voice MixerAudioBackend::Start(const AudioClip& clip, float startTime, float gain, float, bool loop) {
    const Voice voice = ++m_lastVoice;
    Mix_Chunk* chunk = Load(clip);
    // The caller still gets a number; Update and Stop find no channel for it and do nothing.
    if (!chunk) return voice;
    Mix_Chunk* tail = startTime > 0.0f ? TailFrom(*chunk, startTime) : nullptr;
    const int channel = Mix_PlayChannel(-1, tail ? tail : chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: this sound is dropped, as a phone drops voices past its limit.
        if (tail) Mix_FreeChunk(tail);
        return voice;
    }
    // A channel whose sound ended by itself keeps its entry, so the old tail is freed here, once
    // the new chunk has taken the channel.
    Release(channel);
    m_channels[static_cast<std::size_t>(channel)] = {voice, tail};
    // The mixer's volume runs in whole steps to 128: a gain of 0.5 sets 64, and gains above 1 stay
    // at full volume.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return voice;
}

void MixerAudioBackend::Update(Voice voice, float gain, float) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Release(channel);
}

bool MixerAudioBackend::IsSounding(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A finished sound may still hold its channel entry, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

float MixerAudioBackend::LevelOf(Voice voice) const {
    const int channel = ChannelOf(voice);
    // Passing -1 reads the volume without changing it.
    return channel >= 0 ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

}  // namespace Engine
