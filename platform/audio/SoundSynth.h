#pragma once
// Renders a sound description into mono PCM once; the backends play the result.
// Errors: none; every description renders.
#include <vector>

#include "platform/audio/SoundDescription.h"

namespace mg {

/// Mono samples in -1..1 at a fixed rate.
struct SoundClip {
  int SampleRate = 44100;
  std::vector<float> Samples;

  /// Length in seconds.
  double Duration() const { return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
  /// The largest absolute sample value.
  float Peak() const;
};

/// Synthesises the description: every note's oscillator under its envelope, summed, scaled by
/// the master volume and clipped to -1..1. The same description always gives the same samples.
SoundClip RenderSound(const SoundDescription& description, int sampleRate = 44100);

}  // namespace mg
