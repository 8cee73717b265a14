#pragma once
// What the game can do with sound: one looping music source and any number of
// one-shot sources, all by resource path ("Sounds/click"). Time passes through
// Update with unscaled seconds, so pausing the game does not cut sounds off and
// delays run in real time. Main thread only.
// Errors: none thrown; a sound that cannot be read is logged once per path and gives no source
// (handle 0).
#include <cstdint>
#include <string>
#include <string_view>

namespace mg {

/// A one-shot source; 0 is "no source" (a sound that could not be played).
using SoundHandle = std::uint32_t;

struct PlayOptions {
  float Volume = 1.0f;  ///< 0..1
  bool Loop = false;    ///< plays until stopped
  double Delay = 0.0;   ///< seconds before it starts; it counts as playing meanwhile
};

class IAudio {
 public:
  virtual ~IAudio() = default;

  /// Starts the looping music; the same path already playing goes on undisturbed.
  /// A sound that cannot be read is logged (once per path) and stops the music.
  virtual void PlayMusic(std::string_view path) = 0;
  /// Stops the music at once; nothing when none plays.
  virtual void StopMusic() = 0;
  /// True while music plays, muted or not.
  virtual bool IsMusicPlaying() const = 0;
  /// The path of the music playing, empty when none.
  virtual std::string MusicPath() const = 0;
  /// Music volume 0..1 (clamped); kept while muted.
  virtual void SetMusicVolume(float volume) = 0;
  /// The volume set, whether muted or not.
  virtual float MusicVolume() const = 0;
  /// A muted music goes on playing silently, so unmuting resumes it in time.
  virtual void SetMusicMuted(bool muted) = 0;
  /// Whether SetMusicMuted(true) holds.
  virtual bool IsMusicMuted() const = 0;

  /// Plays a one-shot source; returns its handle, or 0 when the sound cannot be read (logged once
  /// per path) or no voice is free.
  virtual SoundHandle Play(std::string_view path, const PlayOptions& options = {}) = 0;
  /// True from Play until the sound has ended or was stopped, including its delay.
  virtual bool IsPlaying(SoundHandle handle) const = 0;
  /// Stops one source (scheduled or sounding); unknown or ended handles are ignored.
  virtual void Stop(SoundHandle handle) = 0;
  /// Sets a source's volume 0..1 while it plays.
  virtual void SetVolume(SoundHandle handle, float volume) = 0;
  /// Stops every one-shot source (not the music).
  virtual void StopAll() = 0;
  /// One-shot sources playing or scheduled.
  virtual int PlayingCount() const = 0;

  /// Lets `unscaledSeconds` pass: starts due sources and retires ended ones.
  virtual void Update(double unscaledSeconds) = 0;
  /// False for the silent backend.
  virtual bool HasDevice() const = 0;
};

}  // namespace mg
