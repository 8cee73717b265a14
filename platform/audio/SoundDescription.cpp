#include "platform/audio/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/reflect/JsonReflect.h"

namespace mg {

namespace {

// Bounds that keep a typo from asking for minutes of audio or ultrasonic tones.
constexpr double kMaxSeconds = 120.0;
constexpr std::size_t kMaxNotes = 8192;

// A frequency as the file gives it: Hz, or a note name turned into Hz as it is read.
struct Pitch {
  double hz = 0;
  friend bool operator==(const Pitch&, const Pitch&) = default;
};

// A wave by its name, matched exactly (a sound file is written by hand, a near miss is a typo).
struct WaveName {
  Waveform value = Waveform::Sine;
  friend bool operator==(const WaveName&, const WaveName&) = default;
};

}  // namespace

template <>
struct JsonCodec<Pitch> {
  static bool Read(const Json& json, Pitch& out, ReadContext& context) {
    if (json.is_string()) {
      try {
        out.hz = NoteFrequency(json.get_ref<const std::string&>());
        return true;
      } catch (const std::invalid_argument& e) {
        context.Error(e.what());
        return false;
      }
    }
    return JsonCodec<double>::Read(json, out.hz, context);
  }
  static Json Write(const Pitch& value, WriteContext& context) { return JsonCodec<double>::Write(value.hz, context); }
};

template <>
struct JsonCodec<WaveName> {
  static bool Read(const Json& json, WaveName& out, ReadContext& context) {
    std::string name;
    if (!JsonCodec<std::string>::Read(json, name, context)) return false;
    for (const auto& entry : DescribeEnum(Waveform{})) {
      if (entry.name == name) {
        out.value = entry.value;
        return true;
      }
    }
    context.Error(fmt::format("unknown wave '{}' (sine, square, triangle, saw, noise)", name));
    return false;
  }
  static Json Write(const WaveName& value, WriteContext&) { return std::string(EnumToName(value.value)); }
};

namespace {

// The file's own shape, read by reflect; the values are checked and turned into notes after.
struct EnvelopeEntry {
  friend bool operator==(const EnvelopeEntry&, const EnvelopeEntry&) = default;
  std::optional<double> attack, decay, sustain, release;
  static auto Describe() {
    return Fields(Field("attack", &EnvelopeEntry::attack), Field("decay", &EnvelopeEntry::decay),
                  Field("sustain", &EnvelopeEntry::sustain), Field("release", &EnvelopeEntry::release));
  }
};

struct NoteEntry {
  friend bool operator==(const NoteEntry&, const NoteEntry&) = default;
  WaveName wave;
  std::optional<double> start, duration;
  std::optional<Pitch> frequency, note, slideTo;
  std::optional<double> volume, duty;
  std::optional<EnvelopeEntry> envelope;
  static auto Describe() {
    return Fields(Field("wave", &NoteEntry::wave).Required(), Field("start", &NoteEntry::start),
                  Field("duration", &NoteEntry::duration).Required(), Field("frequency", &NoteEntry::frequency),
                  Field("note", &NoteEntry::note), Field("slideTo", &NoteEntry::slideTo),
                  Field("volume", &NoteEntry::volume), Field("duty", &NoteEntry::duty),
                  Field("envelope", &NoteEntry::envelope));
  }
};

struct TrackEntry {
  friend bool operator==(const TrackEntry&, const TrackEntry&) = default;
  WaveName wave;
  std::optional<double> start, step, gate;
  std::optional<Pitch> frequency, slideTo;
  std::optional<double> volume, duty;
  std::optional<EnvelopeEntry> envelope;
  std::string pattern;
  static auto Describe() {
    return Fields(Field("wave", &TrackEntry::wave).Required(), Field("start", &TrackEntry::start),
                  Field("step", &TrackEntry::step).Required(), Field("gate", &TrackEntry::gate),
                  Field("frequency", &TrackEntry::frequency), Field("slideTo", &TrackEntry::slideTo),
                  Field("volume", &TrackEntry::volume), Field("duty", &TrackEntry::duty),
                  Field("envelope", &TrackEntry::envelope), Field("pattern", &TrackEntry::pattern).Required());
  }
};

struct SoundFile {
  std::optional<double> volume, bpm, length;
  bool loop = false;
  std::optional<EnvelopeEntry> envelope;
  std::vector<NoteEntry> notes;
  std::vector<TrackEntry> tracks;
  static auto Describe() {
    return Fields(Field("volume", &SoundFile::volume), Field("bpm", &SoundFile::bpm),
                  Field("loop", &SoundFile::loop), Field("length", &SoundFile::length),
                  Field("envelope", &SoundFile::envelope), Field("notes", &SoundFile::notes),
                  Field("tracks", &SoundFile::tracks));
  }
};

// Checks the values read; errors name the file and the value ("notes[2].envelope.decay").
class Checker {
 public:
  explicit Checker(std::string_view file) : file_(file) {}

  [[noreturn]] void Fail(std::string_view where, std::string_view problem) const {
    throw SoundError(fmt::format("{}: {}{}{}", file_, where, where.empty() ? "" : ": ", problem));
  }

  double Bounded(const std::optional<double>& value, double fallback, double min, double max,
                 const std::string& where) const {
    if (!value) return fallback;
    const double d = *value;
    if (!std::isfinite(d) || d < min || d > max) Fail(where, fmt::format("{} is outside {}..{}", d, min, max));
    return d;
  }
  float Frequency(const std::optional<Pitch>& value, float fallback, const std::string& where) const {
    if (!value) return fallback;
    return static_cast<float>(Bounded(value->hz, fallback, 1.0, 20000.0, where));
  }
  Envelope Env(const std::optional<EnvelopeEntry>& entry, const Envelope& fallback, const std::string& where) const {
    if (!entry) return fallback;
    Envelope e;
    e.Attack = static_cast<float>(Bounded(entry->attack, fallback.Attack, 0.0, 10.0, where + ".attack"));
    e.Decay = static_cast<float>(Bounded(entry->decay, fallback.Decay, 0.0, 10.0, where + ".decay"));
    e.Sustain = static_cast<float>(Bounded(entry->sustain, fallback.Sustain, 0.0, 1.0, where + ".sustain"));
    e.Release = static_cast<float>(Bounded(entry->release, fallback.Release, 0.0, 10.0, where + ".release"));
    return e;
  }

 private:
  std::string_view file_;
};

std::string Join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

struct Defaults {
  double SecondsPerUnit = 1.0;  // seconds per beat with a tempo
  Envelope Env;
};

void AddNote(const Checker& c, const NoteEntry& entry, const std::string& where, const Defaults& d,
             std::vector<SoundNote>& out) {
  SoundNote note;
  note.Wave = entry.wave.value;
  note.Start = c.Bounded(entry.start, 0.0, 0.0, kMaxSeconds, Join(where, "start")) * d.SecondsPerUnit;
  note.Duration = c.Bounded(entry.duration, 0.1, 1e-4, kMaxSeconds, Join(where, "duration")) * d.SecondsPerUnit;
  if (entry.frequency && entry.note) c.Fail(Join(where, "note"), "give either a frequency or a note");
  if (entry.note) {
    note.Frequency = c.Frequency(entry.note, 440.0f, Join(where, "note"));
  } else if (entry.frequency) {
    note.Frequency = c.Frequency(entry.frequency, 440.0f, Join(where, "frequency"));
  } else if (note.Wave == Waveform::Noise) {
    note.Frequency = 0.0f;
  } else {
    c.Fail(Join(where, "frequency"), "is required (or a note)");
  }
  note.SlideTo = c.Frequency(entry.slideTo, 0.0f, Join(where, "slideTo"));
  note.Volume = static_cast<float>(c.Bounded(entry.volume, 1.0, 0.0, 4.0, Join(where, "volume")));
  note.Duty = static_cast<float>(c.Bounded(entry.duty, 0.5, 0.05, 0.95, Join(where, "duty")));
  note.Env = c.Env(entry.envelope, d.Env, Join(where, "envelope"));
  out.push_back(note);
}

void AddTrack(const Checker& c, const TrackEntry& entry, const std::string& where, const Defaults& d,
              std::vector<SoundNote>& out) {
  SoundNote base;
  base.Wave = entry.wave.value;
  const double start = c.Bounded(entry.start, 0.0, 0.0, kMaxSeconds, Join(where, "start")) * d.SecondsPerUnit;
  const double step = c.Bounded(entry.step, 0.25, 1e-3, kMaxSeconds, Join(where, "step")) * d.SecondsPerUnit;
  const double gate = c.Bounded(entry.gate, 0.8, 0.05, 1.0, Join(where, "gate"));
  base.Frequency =
      c.Frequency(entry.frequency, base.Wave == Waveform::Noise ? 0.0f : 440.0f, Join(where, "frequency"));
  base.SlideTo = c.Frequency(entry.slideTo, 0.0f, Join(where, "slideTo"));
  base.Volume = static_cast<float>(c.Bounded(entry.volume, 1.0, 0.0, 4.0, Join(where, "volume")));
  base.Duty = static_cast<float>(c.Bounded(entry.duty, 0.5, 0.05, 0.95, Join(where, "duty")));
  base.Env = c.Env(entry.envelope, d.Env, Join(where, "envelope"));
  const std::string patternWhere = Join(where, "pattern");
  std::istringstream tokens(entry.pattern);

  std::vector<std::size_t> sounding;  // notes of the previous step, which "-" lengthens
  int index = 0;
  std::string token;
  while (tokens >> token) {
    if (token == "|") continue;
    const double at = start + step * index;
    ++index;
    if (token == "-") {
      for (std::size_t n : sounding) out[n].Duration += step;
      continue;
    }
    sounding.clear();
    if (token == ".") continue;
    std::size_t from = 0;
    while (from <= token.size()) {
      const std::size_t plus = std::min(token.find('+', from), token.size());
      const std::string part = token.substr(from, plus - from);
      SoundNote note = base;
      note.Start = at;
      note.Duration = step * gate;
      if (part != "x") {
        try {
          note.Frequency = NoteFrequency(part);
        } catch (const std::invalid_argument& e) {
          c.Fail(patternWhere, fmt::format("step {}: {}", index, e.what()));
        }
        note.SlideTo = 0.0f;
      }
      sounding.push_back(out.size());
      out.push_back(note);
      if (out.size() > kMaxNotes) c.Fail(patternWhere, "too many notes");
      from = plus + 1;
    }
  }
  if (index == 0) c.Fail(patternWhere, "is empty");
}

}  // namespace

float NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument(fmt::format("'{}' is not a note name such as A4, C#5 or Bb3", name));
  }
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') {
    throw std::invalid_argument(fmt::format("'{}' is not a note name such as A4, C#5 or Bb3", name));
  }
  const int octave = name[i] - '0';
  const int midi = (octave + 1) * 12 + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

double SoundDescription::Duration() const {
  if (Length > 0.0) return Length;
  double end = 0.0;
  for (const auto& note : Notes) end = std::max(end, note.Start + note.Span());
  return end;
}

SoundDescription ParseSoundDescription(std::string_view json, std::string_view name) {
  const Checker c(name);
  std::string error;
  const std::optional<Json> parsed = ParseJson<Json>(json, &error);
  if (!parsed) c.Fail("", fmt::format("not valid JSON: {}", error));
  if (!parsed->is_object()) c.Fail("", "must be an object");
  ReadOptions options;
  options.rejectUnknown = true;  // a typo in a field name must not go unnoticed
  SoundFile file;
  const ReadResult read = ReadJson(*parsed, file, options);
  if (!read.Ok()) {
    std::string problems;
    for (const ReadError& e : read.errors) problems += (problems.empty() ? "" : "; ") + e.path + ": " + e.message;
    c.Fail("", problems);
  }

  SoundDescription description;
  description.Name = std::string(name);
  description.Volume = static_cast<float>(c.Bounded(file.volume, 1.0, 0.0, 4.0, "volume"));
  description.Loop = file.loop;
  Defaults defaults;
  if (file.bpm) defaults.SecondsPerUnit = 60.0 / c.Bounded(file.bpm, 120.0, 20.0, 400.0, "bpm");
  description.Length = c.Bounded(file.length, 0.0, 0.0, kMaxSeconds, "length") * defaults.SecondsPerUnit;
  defaults.Env = c.Env(file.envelope, Envelope{}, "envelope");

  for (std::size_t i = 0; i < file.notes.size(); ++i) {
    AddNote(c, file.notes[i], fmt::format("notes[{}]", i), defaults, description.Notes);
    if (description.Notes.size() > kMaxNotes) c.Fail("notes", "too many notes");
  }
  for (std::size_t i = 0; i < file.tracks.size(); ++i) {
    AddTrack(c, file.tracks[i], fmt::format("tracks[{}]", i), defaults, description.Notes);
    if (description.Notes.size() > kMaxNotes) c.Fail("tracks", "too many notes");
  }
  if (description.Notes.empty()) c.Fail("", "has no notes or tracks");
  if (description.Duration() > kMaxSeconds)
    c.Fail("", fmt::format("lasts {:.1f} s, more than {} s", description.Duration(), kMaxSeconds));
  if (description.Loop && description.Length <= 0.0) c.Fail("length", "is required for a loop");
  return description;
}

SoundDescription LoadSoundDescription(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SoundError(fmt::format("{}: cannot be opened", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSoundDescription(text.str(), file.string());
}

}  // namespace mg
