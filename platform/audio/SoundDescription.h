#pragma once
// A sound as designer data: layered notes of simple oscillators, each with a
// frequency (optionally sliding), an ADSR envelope and a volume, plus tracks
// that write a melody or a beat as a pattern of steps. Stored as JSON in
// resources/Sounds/<name>.json and synthesised at start-up (see SoundSynth.h).
//
//   { "volume": 0.8, "bpm": 120, "loop": true, "length": 8,
//     "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.1 },
//     "notes":  [ { "wave": "square", "start": 0, "duration": 0.1, "note": "C5", "slideTo": "C6" } ],
//     "tracks": [ { "wave": "triangle", "step": 0.5, "pattern": "C4 E4 G4 - | C5+E5 . x ." } ] }
//
// With "bpm", times ("start", "duration", "step", "length") are in beats, else in seconds.
// A pattern token is a note name ("A4", "C#5", "Eb3"), notes joined by "+" (a chord), "x" (a
// hit at the track's "frequency"), "-" (hold the previous step's notes one step longer) or "."
// (rest); "|" marks bars for the reader and is skipped. Unknown fields are errors, so a typo
// does not go unnoticed.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/EnumNames.h"

namespace mg {

/// A sound description that cannot be read; the message starts with the file's name.
class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// The names sound files give the waves.
constexpr auto DescribeEnum(Waveform) {
  using enum Waveform;
  return EnumNames<Waveform>({{Sine, "sine"}, {Square, "square"}, {Triangle, "triangle"}, {Saw, "saw"}, {Noise, "noise"}});
}

struct Envelope {
  float Attack = 0.005f;  ///< seconds to full level
  float Decay = 0.05f;    ///< seconds from full level down to the sustain level
  float Sustain = 0.7f;   ///< level held until the note ends (0..1)
  float Release = 0.05f;  ///< seconds to silence after the note ends
};

struct SoundNote {
  Waveform Wave = Waveform::Sine;
  double Start = 0.0;       ///< seconds
  double Duration = 0.1;    ///< seconds held before the release
  float Frequency = 440.0f; ///< Hz; for noise the rate new random values are drawn at (0: every sample)
  float SlideTo = 0.0f;     ///< Hz reached at the end of the hold (0: no slide)
  float Volume = 1.0f;
  float Duty = 0.5f;        ///< share of the period a square wave is high
  Envelope Env;

  /// Seconds from the note's start to the end of its release.
  double Span() const { return Duration + Env.Release; }
};

struct SoundDescription {
  std::string Name;    ///< the file it came from, for messages
  float Volume = 1.0f; ///< master gain
  bool Loop = false;   ///< made to loop: the tail past Length wraps into the start
  double Length = 0.0; ///< seconds; 0 means up to the end of the last release
  std::vector<SoundNote> Notes;

  /// The sound's length in seconds: Length when set, else where the last release ends.
  double Duration() const;
};

/// Reads a description from JSON text; `name` is used in error messages. Throws SoundError.
SoundDescription ParseSoundDescription(std::string_view json, std::string_view name);
/// Reads a description file. Throws SoundError naming the file when it is missing or bad.
SoundDescription LoadSoundDescription(const std::filesystem::path& file);
/// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; throws std::invalid_argument.
float NoteFrequency(std::string_view name);

}  // namespace mg
