#pragma once
// The sound device through SDL2_mixer. Channel 0 is kept for the music, which
// loops there; one-shot sources take any other free channel. Sounds are
// rendered once and converted to the device's format once.
// Errors: Open returns null with `error` set; a sound that cannot be read is logged once and gives
// no source.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "platform/sdl/audio/CreateAudio.h"
#include "platform/audio/IAudio.h"
#include "platform/audio/SoundBank.h"

namespace mg {

class SdlAudio final : public IAudio {
 public:
  /// Opens the device; null with `error` set when there is none (or only SDL's dummy driver,
  /// unless the options accept it).
  static std::unique_ptr<SdlAudio> Open(std::shared_ptr<SoundBank> bank, const AudioOptions& options,
                                        std::string& error);
  /// Halts every channel, frees the converted sounds and closes the device.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// The music loops on channel 0 (IAudio.h); a path that cannot be read is logged and stops it.
  void PlayMusic(std::string_view path) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return !musicPath_.empty(); }
  std::string MusicPath() const override { return musicPath_; }
  /// Volume and mute reach the device at once; muting keeps the volume.
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override { return musicVolume_; }
  void SetMusicMuted(bool muted) override;
  bool IsMusicMuted() const override { return musicMuted_; }

  /// One-shot sources (IAudio.h) on the other channels; 0 when the sound cannot be read. A source
  /// with a delay waits in a list until Update starts it.
  SoundHandle Play(std::string_view path, const PlayOptions& options = {}) override;
  bool IsPlaying(SoundHandle handle) const override;
  void Stop(SoundHandle handle) override;
  void SetVolume(SoundHandle handle, float volume) override;
  /// Every one-shot source, waiting ones included; the music goes on.
  void StopAll() override;
  int PlayingCount() const override;

  /// Starts the sources whose delay has run out (negative time counts as none).
  void Update(double unscaledSeconds) override;
  bool HasDevice() const override { return true; }

 private:
  static constexpr int kMusicChannel = 0;
  struct Chunk {
    std::vector<Sint16> Pcm;
    Mix_Chunk* Mix = nullptr;
  };
  struct Pending {
    SoundHandle Handle;
    double Delay;
    Mix_Chunk* Chunk;
    bool Loop;
    float Volume;
  };

  SdlAudio(std::shared_ptr<SoundBank> bank, int frequency, int channels);
  Mix_Chunk* ChunkFor(std::string_view path);
  void Start(const Pending& pending);
  void ApplyMusicVolume();
  bool Sounding(SoundHandle handle, int* channel = nullptr) const;

  std::shared_ptr<SoundBank> bank_;
  int frequency_;
  int channels_;
  std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks_;
  std::vector<Pending> pending_;
  std::vector<SoundHandle> channelOwner_;  // which source each channel last started
  SoundHandle nextHandle_ = 1;
  std::string musicPath_;
  float musicVolume_ = 1.0f;
  bool musicMuted_ = false;
};

}  // namespace mg
