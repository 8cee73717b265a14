/*
 * Tries the sound device unless silence is asked for, else settles for the silent backend.
 */
#include "platform/sdl/audio/CreateAudio.h"

#include "platform/audio/SilentAudio.h"
#include "platform/log/Log.h"
#include "platform/sdl/audio/SdlAudio.h"

namespace mg {

std::unique_ptr<IAudio> CreateAudio(std::shared_ptr<SoundBank> bank, const AudioOptions& options) {
  if (!options.Silent) {
    std::string error;
    // The bank is copied, since a failed open must leave it for the silent backend.
    if (auto device = SdlAudio::Open(bank, options, error)) return device;
    LogWarningF("Sound is off: {}; the game runs silent", error);
  }
  return std::make_unique<SilentAudio>(std::move(bank));
}

}  // namespace mg
