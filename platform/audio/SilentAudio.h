#pragma once
// The audio backend for headless runs, CI and machines with no sound device:
// nothing is heard, but every source keeps the state a real one would have
// (scheduled, playing for the sound's synthesised length, ended), so the game
// behaves the same with and without sound.
// Errors: none; it has no device that could fail.
#include <memory>
#include <vector>

#include "platform/audio/IAudio.h"
#include "platform/audio/SoundBank.h"

namespace mg {

class SilentAudio final : public IAudio {
 public:
  /// Sounds are looked up (and their lengths taken) in the shared bank; a path it does not know
  /// gives no source, as with a device.
  explicit SilentAudio(std::shared_ptr<SoundBank> bank);

  /// The music (IAudio.h): only its path, volume and mute are kept; an unknown path stops it.
  void PlayMusic(std::string_view path) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return !musicPath_.empty(); }
  std::string MusicPath() const override { return musicPath_; }
  /// Clamped to [0, 1]; muting keeps the volume for when it is unmuted.
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override { return musicVolume_; }
  void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
  bool IsMusicMuted() const override { return musicMuted_; }

  /// One-shot sources (IAudio.h): each lasts its sound's length (forever when looping) after its
  /// delay; 0 for an unknown path. Volumes are clamped to [0, 1].
  SoundHandle Play(std::string_view path, const PlayOptions& options = {}) override;
  bool IsPlaying(SoundHandle handle) const override;
  void Stop(SoundHandle handle) override;
  void SetVolume(SoundHandle handle, float volume) override;
  /// Ends every one-shot source at once; the music goes on.
  void StopAll() override { voices_.clear(); }
  int PlayingCount() const override { return static_cast<int>(voices_.size()); }

  /// Spends the delays, then the sounds' lengths; negative time counts as none.
  void Update(double unscaledSeconds) override;
  bool HasDevice() const override { return false; }

  /// Whether a source has passed its delay and is sounding now (for tests and the debug panel).
  bool IsSounding(SoundHandle handle) const;
  /// The volume a listener would hear the music at (0 while muted).
  float AudibleMusicVolume() const { return musicMuted_ ? 0.0f : musicVolume_; }

 private:
  struct Voice {
    SoundHandle Handle;
    double Delay;
    double Elapsed;
    double Duration;
    bool Loop;
    float Volume;
  };
  const Voice* Find(SoundHandle handle) const;

  std::shared_ptr<SoundBank> bank_;
  std::vector<Voice> voices_;
  SoundHandle nextHandle_ = 1;
  std::string musicPath_;
  float musicVolume_ = 1.0f;
  bool musicMuted_ = false;
};

}  // namespace mg
