#pragma once
// The sounds of the game by resource path ("Sounds/click" is
// resources/Sounds/click.json): each description is read once and rendered to
// PCM once, on first use, then kept. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/audio/SoundDescription.h"
#include "platform/audio/SoundSynth.h"
#include "platform/scene/Resources.h"

namespace mg {

class SoundBank {
 public:
  /// Sounds are read through `resources` (not null); PCM is rendered at `sampleRate`.
  explicit SoundBank(std::shared_ptr<const Resources> resources, int sampleRate = 44100);

  /// The description of a sound. Throws SoundError naming the file when it is missing or bad,
  /// or when the path leaves the resources folder.
  const SoundDescription& Description(std::string_view path);
  /// The rendered PCM of a sound (rendered on the first call). Throws like Description.
  const SoundClip& Clip(std::string_view path);
  /// The sound's length in seconds, without rendering it.
  double Duration(std::string_view path) { return Description(path).Duration(); }

  /// Like Description and Clip, but a sound that cannot be read gives null and logs an error
  /// once per path, so a missing sound never stops the game nor floods the log.
  const SoundDescription* TryDescription(std::string_view path);
  const SoundClip* TryClip(std::string_view path);

  /// Changes the render rate (the device's); clips rendered so far are dropped.
  void SetSampleRate(int sampleRate);
  int SampleRate() const { return sampleRate_; }
  /// The file a resource path names ("Sounds/click" → <resources>/Sounds/click.json).
  std::filesystem::path FileOf(std::string_view path) const;
  const std::filesystem::path& ResourcesDir() const { return resources_->Root(); }

 private:
  struct Entry {
    SoundDescription Description;
    std::unique_ptr<SoundClip> Clip;
  };
  Entry& Get(std::string_view path);

  std::shared_ptr<const Resources> resources_;
  int sampleRate_;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
  std::unordered_set<std::string> reported_;
};

}  // namespace mg
