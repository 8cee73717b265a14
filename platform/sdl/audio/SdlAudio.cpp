/*
 * Plays sounds through SDL2_mixer, converting each clip once to 16-bit samples kept by path. Open
 * makes sure of a usable device before the constructor sizes channelOwner_, which ties a handle to
 * the channel it started on. Play starts a source at once or parks it in pending_, which Update
 * counts down. Stop, SetVolume and IsPlaying look in both places, because a handle may be waiting
 * or sounding. Converted chunks live until the destructor, so the raw pointers held by pending_
 * and the mixer stay valid.
 */
#include "platform/sdl/audio/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "platform/log/Log.h"

namespace mg {

namespace {
// Clamps first, then scales to the mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#if defined(__linux__)
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// When no device opens, SDL's audio is left started, once, until the process ends: stopping
// it waits up to a tenth of a second for its device-watching thread, a stall at start-up for
// nothing. Later failures drop their own start again, which SDL counts, so nothing waits.
void KeepAudioStarted() {
  static bool kept = false;
  if (kept) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  kept = true;
}

// On a machine without a sound card ALSA writes a dozen lines of its own to stderr while SDL
// probes it; our one warning says the same. SDL loads the library itself, so we only reach it
// the same way, without a build dependency on it.
void QuietAlsa() {
#if defined(__linux__)
  // The static's initialiser runs on the first call only, so a library that was not found is not
  // looked for again.
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaMessage);
    return true;  // the library stays loaded so the handler stays in place
  }();
  (void)done;
#endif
}
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::shared_ptr<SoundBank> bank, const AudioOptions& options,
                                         std::string& error) {
  // Has to precede SDL's audio start, because the probing happens there.
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = fmt::format("no audio driver: {}", SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string_view driverName = driver != nullptr ? driver : "";
  // The dummy and disk drivers open fine but nobody hears them.
  if (!options.AcceptDummyDevice && (driverName == "dummy" || driverName == "disk")) {
    error = fmt::format("no sound device (audio driver '{}')", driverName);
    KeepAudioStarted();
    return nullptr;
  }
  if (Mix_OpenAudio(options.SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = fmt::format("no sound device: {}", Mix_GetError());
    KeepAudioStarted();
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // ChunkFor writes Sint16 samples and the device's own channel count, so another sample format
  // would play as noise and is refused.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
    error = "the sound device offers no 16-bit output";
    Mix_CloseAudio();
    KeepAudioStarted();
    return nullptr;
  }
  // One channel more than the voices, for the music: 32 voices make 33 channels.
  Mix_AllocateChannels(std::max(options.Voices, 1) + 1);
  // Keeps Mix_PlayChannel(-1) in Start from ever picking channel 0.
  Mix_ReserveChannels(1);  // the music's own channel
  // Set before this class fetches any clip, as ChunkFor copies samples one for one and does not
  // resample.
  bank->SetSampleRate(frequency);
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(bank), frequency, channels));
}

SdlAudio::SdlAudio(std::shared_ptr<SoundBank> bank, int frequency, int channels)
    : bank_(std::move(bank)), frequency_(frequency), channels_(channels) {
  // An argument of -1 changes nothing and returns the channel count. An owner of 0 means none, as
  // 0 is never a source's handle.
  channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
}

SdlAudio::~SdlAudio() {
  // Halting comes first so the mixer no longer reads the chunks being freed, and they are freed
  // while the mixer is still open. The last call matches the start made in Open.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk->Mix);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk or converts the clip now; null when that fails. Failures are not
// cached, so the next request asks the bank again.
Mix_Chunk* SdlAudio::ChunkFor(std::string_view path) {
  const std::string key(path);
  if (auto found = chunks_.find(key); found != chunks_.end()) return found->second->Mix;
  const SoundClip* clip = bank_->TryClip(path);
  if (clip == nullptr) return nullptr;
  auto chunk = std::make_unique<Chunk>();
  chunk->Pcm.reserve(clip->Samples.size() * static_cast<std::size_t>(channels_));
  for (float sample : clip->Samples) {
    const auto value = static_cast<Sint16>(std::lround(sample * 32767.0f));
    // The clip is mono and goes to every output channel alike: on stereo, samples a, b become a,
    // a, b, b.
    for (int c = 0; c < channels_; ++c) chunk->Pcm.push_back(value);
  }
  // The chunk points into our buffer; Mix_FreeChunk leaves the buffer to us.
  chunk->Mix = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->Pcm.data()),
                                 static_cast<Uint32>(chunk->Pcm.size() * sizeof(Sint16)));
  if (chunk->Mix == nullptr) {
    LogErrorF("sound {} cannot be played: {}", path, Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* mix = chunk->Mix;
  // Moving the pointer leaves the Chunk and its sample buffer where they are, so mix stays good
  // even when the map rehashes.
  chunks_.emplace(key, std::move(chunk));
  return mix;
}

void SdlAudio::PlayMusic(std::string_view path) {
  // Asking for the track already playing lets it run on instead of restarting it.
  if (musicPath_ == path) return;
  Mix_HaltChannel(kMusicChannel);
  // Cleared before the load and set again only after a successful start, so any failure leaves
  // IsMusicPlaying false.
  musicPath_.clear();
  Mix_Chunk* chunk = ChunkFor(path);
  if (chunk == nullptr) return;
  ApplyMusicVolume();
  if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0) {
    LogErrorF("music {} cannot be played: {}", path, Mix_GetError());
    return;
  }
  musicPath_ = std::string(path);
}

void SdlAudio::StopMusic() {
  Mix_HaltChannel(kMusicChannel);
  musicPath_.clear();
}

void SdlAudio::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyMusicVolume();
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  ApplyMusicVolume();
}

void SdlAudio::ApplyMusicVolume() { Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MixVolume(musicVolume_)); }

SoundHandle SdlAudio::Play(std::string_view path, const PlayOptions& options) {
  Mix_Chunk* chunk = ChunkFor(path);
  if (chunk == nullptr) return 0;
  const SoundHandle handle = nextHandle_++;
  // On wrap-around 0 is skipped, because callers read it as no source.
  if (nextHandle_ == 0) nextHandle_ = 1;
  Pending pending{handle, std::max(options.Delay, 0.0), chunk, options.Loop, options.Volume};
  if (pending.Delay > 0.0) {
    pending_.push_back(pending);
    return handle;
  }
  Start(pending);
  // Start reports nothing; if no voice was free, the handle has no channel and the caller gets 0.
  return Sounding(handle) ? handle : 0;
}

// Channel -1 takes the first free unreserved one; a loop count of -1 repeats for ever, 0 plays
// once.
void SdlAudio::Start(const Pending& pending) {
  const int channel = Mix_PlayChannel(-1, pending.Chunk, pending.Loop ? -1 : 0);
  if (channel < 0 || static_cast<std::size_t>(channel) >= channelOwner_.size()) return;  // every voice busy
  Mix_Volume(channel, MixVolume(pending.Volume));
  // Overwriting the entry retires the channel's earlier source, whose handle is no longer found.
  channelOwner_[static_cast<std::size_t>(channel)] = pending.Handle;
}

bool SdlAudio::Sounding(SoundHandle handle, int* channel) const {
  if (handle == 0) return false;
  for (std::size_t c = 1; c < channelOwner_.size(); ++c) {
    // An entry outlives its sound, so the mixer must confirm that the channel is still playing.
    // The scan begins at 1 to pass over the music.
    if (channelOwner_[c] == handle && Mix_Playing(static_cast<int>(c)) != 0) {
      if (channel != nullptr) *channel = static_cast<int>(c);
      return true;
    }
  }
  return false;
}

bool SdlAudio::IsPlaying(SoundHandle handle) const {
  if (handle == 0) return false;
  if (std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.Handle == handle; })) return true;
  return Sounding(handle);
}

void SdlAudio::Stop(SoundHandle handle) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.Handle == handle; }),
                 pending_.end());
  int channel = -1;
  if (Sounding(handle, &channel)) {
    Mix_HaltChannel(channel);
    channelOwner_[static_cast<std::size_t>(channel)] = 0;
  }
}

void SdlAudio::SetVolume(SoundHandle handle, float volume) {
  for (auto& pending : pending_) {
    // Kept as given; Start clamps it when the delay has run out.
    if (pending.Handle == handle) pending.Volume = volume;
  }
  int channel = -1;
  if (Sounding(handle, &channel)) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::StopAll() {
  pending_.clear();
  for (std::size_t c = 1; c < channelOwner_.size(); ++c) {
    // Halted one by one, since halting -1 would stop the music too.
    Mix_HaltChannel(static_cast<int>(c));
    channelOwner_[c] = 0;
  }
}

int SdlAudio::PlayingCount() const {
  // Waiting sources count as playing, in line with IsPlaying.
  int count = static_cast<int>(pending_.size());
  for (std::size_t c = 1; c < channelOwner_.size(); ++c) {
    if (channelOwner_[c] != 0 && Mix_Playing(static_cast<int>(c)) != 0) ++count;
  }
  return count;
}

void SdlAudio::Update(double unscaledSeconds) {
  const double dt = std::max(unscaledSeconds, 0.0);
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    it->Delay -= dt;
    // The tolerance absorbs rounding: a delay of 1.0 less ten steps of 0.1 leaves about 1e-16, and
    // still starts on the tenth.
    if (it->Delay <= 1e-9) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Started in the order they were queued; when voices run out, the later ones are dropped.
  for (const auto& pending : due) Start(pending);
}

}  // namespace mg
