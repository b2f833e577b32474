/*
 * Plays clips on mixer channels and one piece of music, loading files on first use. Play calls go
 * through FindClip or FindMusic, which look up the key as written, then the normalised key, then
 * the disk. Volumes are scaled down by headroom_ before mixing, and PostMix raises the finished
 * mix again through Limit. Music whose late file is absent is remembered by PlayMusic and tried
 * again from LateContentArrived, which the page reaches through lateListener.
 */
#include "platform/audio/MixerAudio.h"

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "platform/app/QuietStderr.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
MixerAudio* lateListener = nullptr; // the open device, told when the page's late files arrive
}

#ifdef __EMSCRIPTEN__
// Called by the page once the music pack is unpacked into the late folder.
extern "C" EMSCRIPTEN_KEEPALIVE void breathroad_late_content_arrived() {
    // The page may call while no device is open, before Open succeeds or after the destructor.
    if (lateListener) lateListener->LateContentArrived();
}
#endif

std::unique_ptr<MixerAudio> MixerAudio::Open(engine::ContentStore& content, std::string& error) {
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudio> audio(new MixerAudio(content));
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than requested, so ClipLength needs the
    // real values. 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    Mix_QuerySpec(&audio->frequency_, &format, &channels);
    audio->bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // The limiter works on 16-bit samples, the format asked for; another format is mixed as it is.
    if (format == AUDIO_S16SYS) Mix_SetPostMix(&MixerAudio::PostMix, nullptr);
    // Without PostMix nothing would raise the mix again, so other formats keep full volume.
    audio->headroom_ = format == AUDIO_S16SYS ? kMixHeadroom : 1.0f;
    if (const char* late = SDL_getenv("GAME_LATE_CONTENT_DIR"); late && *late) audio->lateFolder_ = late;
    lateListener = audio.get();
    return audio;
}

// The curve leaves the knee with slope 1, so there is no kink, and tanh keeps the result from
// passing full scale. An input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952; the sign is put back
// at the end.
float MixerAudio::Limit(float x) {
    const float a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    const float room = 1 - kLimiterKnee;
    const float bent = kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
    return x < 0 ? -bent : bent;
}

// Runs on the mixer's thread: it touches nothing but the buffer it is given.
void MixerAudio::PostMix(void*, Uint8* stream, int len) {
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = len / 2;
    const float makeUp = 1 / kMixHeadroom;
    for (int i = 0; i < count; ++i) {
        const float x = Limit(static_cast<float>(samples[i]) / 32768.0f * makeUp);
        // The upper bound is one step below 1 because 32768 does not fit in a Sint16. A sample of
        // 16384 is 0.5, doubled to 1.0, bent to 0.952 and stored as about 31206.
        samples[i] = static_cast<Sint16>(std::lround(std::clamp(x, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
    }
}

MixerAudio::~MixerAudio() {
    if (lateListener == this) lateListener = nullptr;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The owned maps hold each loaded file once. clips_ and music_ merely alias these pointers, so
    // freeing through them too would free twice.
    for (auto& [key, chunk] : ownedClips_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [key, music] : ownedMusic_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::FindClip(std::string_view key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    std::string normal = engine::ContentStore::NormaliseKey(key).value_or(std::string());
    auto owned = ownedClips_.find(normal);
    if (owned == ownedClips_.end()) {
        Mix_Chunk* chunk = nullptr;
        if (auto file = content_.FindFile(key, {"wav", "ogg"})) {
            chunk = Mix_LoadWAV(file->string().c_str());
            if (!chunk) engine::LogError("audio: cannot read " + file->string() + ": " + Mix_GetError());
        } else {
            engine::LogError("audio: no clip '" + std::string(key) + "' in the content folder");
        }
        // A failed load is stored as nullptr too, which stops later calls from trying the disk and
        // logging again.
        owned = ownedClips_.emplace(normal, chunk).first;
    }
    clips_.emplace(std::string(key), owned->second);
    return owned->second;
}

Mix_Music* MixerAudio::FindMusic(std::string_view key) {
    if (auto it = music_.find(key); it != music_.end()) return it->second;
    std::string normal = engine::ContentStore::NormaliseKey(key).value_or(std::string());
    auto owned = ownedMusic_.find(normal);
    if (owned == ownedMusic_.end()) {
        Mix_Music* music = nullptr;
        std::optional<std::filesystem::path> file = content_.FindFile(key, {"ogg", "wav"});
        if (!file && !lateFolder_.empty()) {
            std::filesystem::path late = std::filesystem::path(lateFolder_) / (std::string(key) + ".ogg");
            std::error_code ec;
            // Returning before either map is filled keeps the key unknown, and PlayMusic relies on
            // that to tell "not here yet" from "failed".
            if (!std::filesystem::exists(late, ec)) return nullptr; // not here yet: asked again later
            file = late;
        }
        if (file) {
            music = Mix_LoadMUS(file->string().c_str());
            if (!music) engine::LogError("audio: cannot read " + file->string() + ": " + Mix_GetError());
        } else {
            engine::LogError("audio: no music '" + std::string(key) + "' in the content folder");
        }
        owned = ownedMusic_.emplace(normal, music).first;
    }
    music_.emplace(std::string(key), owned->second);
    return owned->second;
}

void MixerAudio::PlayClip(std::string_view key, float volume) {
    Mix_Chunk* chunk = FindClip(key);
    if (!chunk) return;
    // The free channel gets its volume before it starts, so the mixer never takes a first block of
    // the clip at the volume of whatever that channel played last.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    // Full volume under the limiter is 1 * 0.5 * 128 = 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * headroom_ * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

float MixerAudio::ClipLength(std::string_view key) {
    Mix_Chunk* chunk = FindClip(key);
    if (!chunk || frequency_ <= 0 || bytesPerFrame_ <= 0) return 0;
    // SDL_mixer converts a clip to the device format on loading, so alen counts device bytes:
    // 176400 / 4 / 44100 is one second.
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_) /
           static_cast<float>(frequency_);
}

void MixerAudio::PlayMusic(std::string_view key, bool loop) {
    Mix_Music* music = FindMusic(key);
    // A new request replaces the one still waiting, so a late file cannot start music that is no
    // longer wanted.
    waitingMusic_.clear();
    if (!music) {
        Mix_HaltMusic();
        // A key present in music_ has already failed to load, so waiting for it would be
        // pointless.
        if (!lateFolder_.empty() && !music_.count(key)) {
            waitingMusic_.assign(key);
            waitingLoop_ = loop;
        }
        return;
    }
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudio::StopMusic() {
    // Forgetting the waiting piece keeps it from starting after the stop.
    waitingMusic_.clear();
    Mix_HaltMusic();
}

void MixerAudio::LateContentArrived() {
    if (waitingMusic_.empty()) return;
    // Copied because PlayMusic clears waitingMusic_ while still using its key. If the file is
    // still absent, PlayMusic puts it back in waiting.
    const std::string key = waitingMusic_;
    PlayMusic(key, waitingLoop_);
}

void MixerAudio::SetMusicVolume(float volume) {
    // Scaled like the clips, so the balance between music and effects holds with or without the
    // limiter.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * headroom_ * MIX_MAX_VOLUME)));
}

bool MixerAudio::MusicPlaying() const {
    // Paused music still counts as playing here.
    return Mix_PlayingMusic() != 0;
}

void MixerAudio::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace platform
