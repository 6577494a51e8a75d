/*
 * Plays effects and music through SDL_mixer, with all state in one Mixer object. Files are checked
 * and decoded on first use and then kept by name. Playing an effect takes a free channel and
 * writes a new id into the voice of the same index, by which the pause, resume and stop calls find
 * it again. While the device is closed, files still get empty entries; opening decodes those of
 * the effects, and music is decoded at its next use.
 */
#include "engine/io/Audio.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Files.h"
#include "engine/Missing.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
// Four bytes: one 16-bit sample for each speaker.
constexpr int kFrameBytes = kSpeakers * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;
constexpr int kForever = -1;
constexpr float kFullPan = 255;
constexpr float kPitchRange = 4;

struct Releaser {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Releaser>;
using Music = std::unique_ptr<Mix_Music, Releaser>;

// One of the mixer's channels, with the resampled copy that it plays when the pitch is not 1.
struct Voice {
    // Stays set after the sound has ended, until the channel is taken again.
    SoundId id = kNoSound;
    // The pitched chunk plays straight from this buffer and owns no copy, so the two must be
    // replaced together.
    std::vector<Uint8> samples;
    Chunk pitched;
};

// A file that was found has an entry, which is null while the device is closed or if it does not decode.
struct Mixer {
    bool isOpen = false;
    SoundId lastId = kNoSound;
    std::map<std::string, Chunk> effects;
    std::map<std::string, Music> music;
    std::array<Voice, kVoices> voices;
};

Mixer& mixer() {
    static Immortal<Mixer> instance;
    return *instance;
}

// The mixer does not close a file whose format it does not know, so it is not given the file to keep.
Mix_Chunk* decodeEffect(const char* path) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

bool isPresent(const std::string& file) {
    if (files::exists(file)) return true;
    missing::report(missing::Kind::File, file);
    return false;
}

template <typename Sound, typename Decoder>
void decode(const std::string& file, Sound& sound, Decoder decoder) {
    // Without a device the entry stays null, to be decoded by a later call.
    if (sound || !mixer().isOpen) return;
    sound.reset(decoder(files::resolve(file).value_or("").c_str()));
    if (!sound) missing::report(missing::Kind::File, file);
}

// Null for a missing file.
template <typename Sound, typename Decoder>
Sound* load(std::map<std::string, Sound>& cache, const std::string& file, Decoder decoder) {
    // A missing file gets no entry, so it is looked for again each time.
    if (!cache.contains(file) && !isPresent(file)) return nullptr;
    decode(file, cache[file], decoder);
    // A map's elements do not move when others are added, so the pointer holds until the cache is
    // cleared.
    return &cache[file];
}

// Playing faster is resampling from a rate that the sound is taken to have.
Mix_Chunk* withPitch(Mix_Chunk* chunk, float pitch, Voice& voice) {
    // At a pitch of 2 the sound is taken to be at 88,200 Hz; converted to 44,100 it has half the
    // frames and lasts half as long. The clamp allows a quarter to four times the speed.
    const int rate = static_cast<int>(kSampleRate * std::clamp(pitch, 1 / kPitchRange, kPitchRange));
    SDL_AudioCVT conversion;
    // Zero means that no conversion is needed, as at a pitch of 1, and a negative result is a
    // failure. Both play the chunk as it is.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kSpeakers, rate, AUDIO_S16SYS, kSpeakers, kSampleRate) <=
        0) {
        return chunk;
    }
    voice.samples.assign(chunk->abuf, chunk->abuf + chunk->alen);
    // The conversion works in place and may need more room than the input on the way. It runs on a
    // copy because other voices share the chunk.
    voice.samples.resize(voice.samples.size() * conversion.len_mult);
    conversion.buf = voice.samples.data();
    conversion.len = static_cast<int>(chunk->alen);
    if (SDL_ConvertAudio(&conversion) != 0) return chunk;
    // Cut to whole frames, so that the chunk does not end between the left and right samples.
    voice.pitched.reset(Mix_QuickLoad_RAW(conversion.buf, conversion.len_cvt / kFrameBytes * kFrameBytes));
    return voice.pitched ? voice.pitched.get() : chunk;
}

Uint8 panLevel(float level) {
    return static_cast<Uint8>(kFullPan * std::clamp(level, 0.0F, 1.0F));
}

template <typename Operation>
void withChannelOf(SoundId id, Operation operation) {
    // Voices not yet used hold kNoSound too, so without this check it would match all of them.
    if (!mixer().isOpen || id == kNoSound) return;
    for (int channel = 0; channel < kVoices; ++channel) {
        if (mixer().voices[channel].id == id) operation(channel);
    }
}

bool openDevice() {
    // Asked for a sound card that is not there, the kernel's sound library fills the terminal with errors.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/snd", ignored))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 forbids the device any other format, and withPitch() relies on chunks having
    // exactly this one.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the initialisation above, so a failed attempt leaves nothing open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

void open() {
    if (mixer().isOpen) return;
    if (!openDevice()) return logging::debug("no sound device: {}", SDL_GetError());
    mixer().isOpen = true;
    // As many channels as voices, so a channel's number is always a valid index into them.
    Mix_AllocateChannels(kVoices);
    for (auto& [file, chunk] : mixer().effects) decode(file, chunk, decodeEffect);
}

void close() {
    // Read first, because replacing the mixer below clears the flag.
    const bool wasOpen = mixer().isOpen;
    stopAllEffects();
    stopMusic();
    // Frees the chunks and music, which has to happen before SDL_mixer is closed.
    mixer() = Mixer();
    if (!wasOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadEffect(const std::string& file) {
    load(mixer().effects, file, decodeEffect);
}

SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const Chunk* chunk = load(mixer().effects, file, decodeEffect);
    // Only a missing file gives kNoSound. One that cannot be heard now, for want of a device or a
    // free channel, still gets an id.
    if (!chunk) return kNoSound;
    const SoundId id = ++mixer().lastId;
    // Looks for an idle channel among all of them; with all busy the new sound is dropped and none
    // is cut off.
    const int channel = *chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return id;

    Voice& voice = mixer().voices[channel];
    // Frees the previous sound's resampled copy, which the idle channel no longer plays.
    voice = Voice();
    voice.id = id;
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * std::clamp(gain, 0.0F, 1.0F)));
    // The side turned away from gets quieter and the other stays full: a pan of -0.5 gives 255 on
    // the left and 127 on the right.
    Mix_SetPanning(channel, panLevel(1 - pan), panLevel(1 + pan));
    // This argument counts repeats after the first play, so 0 plays once.
    Mix_PlayChannel(channel, withPitch(chunk->get(), pitch, voice), loop ? kForever : 0);
    return id;
}

void pauseEffect(SoundId id) {
    withChannelOf(id, Mix_Pause);
}

void resumeEffect(SoundId id) {
    withChannelOf(id, Mix_Resume);
}

void stopEffect(SoundId id) {
    withChannelOf(id, Mix_HaltChannel);
}

void stopAllEffects() {
    // Here -1 stands for every channel.
    if (mixer().isOpen) Mix_HaltChannel(-1);
}

void preloadMusic(const std::string& file) {
    load(mixer().music, file, Mix_LoadMUS);
}

void playMusic(const std::string& file, bool loop) {
    const Music* music = load(mixer().music, file, Mix_LoadMUS);
    // Unlike for effects, the number counts plays, so 1 plays once. The inner pointer is null
    // while the device is closed or if the file did not decode.
    if (music && *music) Mix_PlayMusic(music->get(), loop ? kForever : 1);
}

void pauseMusic() {
    if (mixer().isOpen) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer().isOpen) Mix_ResumeMusic();
}

void stopMusic() {
    if (mixer().isOpen) Mix_HaltMusic();
}

}  // namespace engine::audio
