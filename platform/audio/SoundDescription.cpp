#include "platform/audio/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/ParseJson.h"

namespace mg {

namespace {

using Json = nlohmann::json;

// Bounds that keep a typo from asking for minutes of audio or ultrasonic tones.
constexpr double kMaxSeconds = 120.0;
constexpr std::size_t kMaxNotes = 8192;

// Reads one JSON object with the field names it may carry; errors name the file and the field.
class Reader {
 public:
  Reader(std::string_view file, std::string where, const Json& object, std::initializer_list<std::string_view> allowed)
      : file_(file), where_(std::move(where)), object_(object) {
    if (!object.is_object()) Fail("", "must be an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(key, "unknown field");
    }
  }

  bool Has(std::string_view key) const { return object_.contains(key); }
  const Json& At(std::string_view key) const { return object_.at(key); }

  double Number(std::string_view key, double fallback, double min, double max) const {
    if (!Has(key)) return fallback;
    const Json& v = object_.at(key);
    if (!v.is_number()) Fail(key, "must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < min || d > max) Fail(key, fmt::format("{} is outside {}..{}", d, min, max));
    return d;
  }
  bool Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!object_.at(key).is_boolean()) Fail(key, "must be true or false");
    return object_.at(key).get<bool>();
  }
  std::string String(std::string_view key) const {
    if (!object_.at(key).is_string()) Fail(key, "must be a text");
    return object_.at(key).get<std::string>();
  }
  // A frequency in Hz, or a note name.
  float Frequency(std::string_view key, float fallback) const {
    if (!Has(key)) return fallback;
    const Json& v = object_.at(key);
    if (v.is_string()) {
      try {
        return NoteFrequency(v.get<std::string>());
      } catch (const std::invalid_argument& e) {
        Fail(key, e.what());
      }
    }
    return static_cast<float>(Number(key, fallback, 1.0, 20000.0));
  }

  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const {
    std::string place = where_;
    if (!key.empty()) place += place.empty() ? std::string(key) : "." + std::string(key);
    throw SoundError(fmt::format("{}: {}{}{}", file_, place, place.empty() ? "" : ": ", problem));
  }

  const std::string& Where() const { return where_; }

 private:
  std::string_view file_;
  std::string where_;
  const Json& object_;
};

Waveform ReadWave(const Reader& r) {
  if (!r.Has("wave")) r.Fail("wave", "is required");
  const std::string wave = r.String("wave");
  if (wave == "sine") return Waveform::Sine;
  if (wave == "square") return Waveform::Square;
  if (wave == "triangle") return Waveform::Triangle;
  if (wave == "saw") return Waveform::Saw;
  if (wave == "noise") return Waveform::Noise;
  r.Fail("wave", fmt::format("unknown wave '{}' (sine, square, triangle, saw, noise)", wave));
}

Envelope ReadEnvelope(std::string_view file, const Reader& parent, const Envelope& fallback) {
  if (!parent.Has("envelope")) return fallback;
  const std::string where = parent.Where().empty() ? "envelope" : parent.Where() + ".envelope";
  Reader r(file, where, parent.At("envelope"), {"attack", "decay", "sustain", "release"});
  Envelope e;
  e.Attack = static_cast<float>(r.Number("attack", fallback.Attack, 0.0, 10.0));
  e.Decay = static_cast<float>(r.Number("decay", fallback.Decay, 0.0, 10.0));
  e.Sustain = static_cast<float>(r.Number("sustain", fallback.Sustain, 0.0, 1.0));
  e.Release = static_cast<float>(r.Number("release", fallback.Release, 0.0, 10.0));
  return e;
}

struct Defaults {
  double SecondsPerUnit = 1.0;  // seconds per beat with a tempo
  Envelope Env;
};

void ReadNote(std::string_view file, const Json& json, std::string where, const Defaults& d,
              std::vector<SoundNote>& out) {
  Reader r(file, std::move(where), json,
           {"wave", "start", "duration", "frequency", "note", "slideTo", "volume", "duty", "envelope"});
  SoundNote note;
  note.Wave = ReadWave(r);
  note.Start = r.Number("start", 0.0, 0.0, kMaxSeconds) * d.SecondsPerUnit;
  if (!r.Has("duration")) r.Fail("duration", "is required");
  note.Duration = r.Number("duration", 0.1, 1e-4, kMaxSeconds) * d.SecondsPerUnit;
  if (r.Has("frequency") && r.Has("note")) r.Fail("note", "give either a frequency or a note");
  if (r.Has("note")) {
    note.Frequency = r.Frequency("note", 440.0f);
  } else if (r.Has("frequency")) {
    note.Frequency = r.Frequency("frequency", 440.0f);
  } else if (note.Wave == Waveform::Noise) {
    note.Frequency = 0.0f;
  } else {
    r.Fail("frequency", "is required (or a note)");
  }
  note.SlideTo = r.Frequency("slideTo", 0.0f);
  note.Volume = static_cast<float>(r.Number("volume", 1.0, 0.0, 4.0));
  note.Duty = static_cast<float>(r.Number("duty", 0.5, 0.05, 0.95));
  note.Env = ReadEnvelope(file, r, d.Env);
  out.push_back(note);
}

void ReadTrack(std::string_view file, const Json& json, std::string where, const Defaults& d,
               std::vector<SoundNote>& out) {
  Reader r(file, std::move(where), json,
           {"wave", "start", "step", "gate", "frequency", "slideTo", "volume", "duty", "envelope", "pattern"});
  SoundNote base;
  base.Wave = ReadWave(r);
  const double start = r.Number("start", 0.0, 0.0, kMaxSeconds) * d.SecondsPerUnit;
  if (!r.Has("step")) r.Fail("step", "is required");
  const double step = r.Number("step", 0.25, 1e-3, kMaxSeconds) * d.SecondsPerUnit;
  const double gate = r.Number("gate", 0.8, 0.05, 1.0);
  base.Frequency = r.Frequency("frequency", base.Wave == Waveform::Noise ? 0.0f : 440.0f);
  base.SlideTo = r.Frequency("slideTo", 0.0f);
  base.Volume = static_cast<float>(r.Number("volume", 1.0, 0.0, 4.0));
  base.Duty = static_cast<float>(r.Number("duty", 0.5, 0.05, 0.95));
  base.Env = ReadEnvelope(file, r, d.Env);
  if (!r.Has("pattern")) r.Fail("pattern", "is required");
  std::istringstream tokens(r.String("pattern"));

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
          r.Fail("pattern", fmt::format("step {}: {}", index, e.what()));
        }
        note.SlideTo = 0.0f;
      }
      sounding.push_back(out.size());
      out.push_back(note);
      if (out.size() > kMaxNotes) r.Fail("pattern", "too many notes");
      from = plus + 1;
    }
  }
  if (index == 0) r.Fail("pattern", "is empty");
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
  std::string error;
  const std::optional<nlohmann::json> parsed = ParseJson<nlohmann::json>(json, &error);
  if (!parsed) throw SoundError(fmt::format("{}: not valid JSON: {}", name, error));
  const nlohmann::json& root = *parsed;
  Reader r(name, "", root, {"volume", "bpm", "loop", "length", "envelope", "notes", "tracks"});
  SoundDescription description;
  description.Name = std::string(name);
  description.Volume = static_cast<float>(r.Number("volume", 1.0, 0.0, 4.0));
  description.Loop = r.Bool("loop", false);
  Defaults defaults;
  if (r.Has("bpm")) defaults.SecondsPerUnit = 60.0 / r.Number("bpm", 120.0, 20.0, 400.0);
  description.Length = r.Number("length", 0.0, 0.0, kMaxSeconds) * defaults.SecondsPerUnit;
  defaults.Env = ReadEnvelope(name, r, Envelope{});

  for (const char* list : {"notes", "tracks"}) {
    if (!r.Has(list)) continue;
    const nlohmann::json& items = r.At(list);
    if (!items.is_array()) r.Fail(list, "must be a list");
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string where = fmt::format("{}[{}]", list, i);
      if (std::string_view(list) == "notes") {
        ReadNote(name, items[i], where, defaults, description.Notes);
      } else {
        ReadTrack(name, items[i], where, defaults, description.Notes);
      }
      if (description.Notes.size() > kMaxNotes) r.Fail(list, "too many notes");
    }
  }
  if (description.Notes.empty()) r.Fail("", "has no notes or tracks");
  if (description.Duration() > kMaxSeconds) r.Fail("", fmt::format("lasts {:.1f} s, more than {} s", description.Duration(), kMaxSeconds));
  if (description.Loop && description.Length <= 0.0) r.Fail("length", "is required for a loop");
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
