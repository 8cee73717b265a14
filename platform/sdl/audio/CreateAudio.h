#pragma once
// Picks the audio backend: the sound device through SDL2_mixer when one opens,
// else the silent backend with one logged warning.
// Errors: none; without a device it logs one warning and returns the silent backend.
#include <memory>

#include "platform/audio/IAudio.h"
#include "platform/audio/SoundBank.h"

namespace mg {

struct AudioOptions {
  bool Silent = false;             ///< headless runs: never touch a device
  bool AcceptDummyDevice = false;  ///< take SDL's dummy driver as a device (tests of the mixer path)
  int SampleRate = 44100;
  int Voices = 32;                 ///< one-shot sources that can sound at once
};

/// Opens audio; never fails: with no device (or `Silent`) it returns the silent backend.
/// The bank's sample rate is set to the device's.
std::unique_ptr<IAudio> CreateAudio(std::shared_ptr<SoundBank> bank, const AudioOptions& options = {});

}  // namespace mg
