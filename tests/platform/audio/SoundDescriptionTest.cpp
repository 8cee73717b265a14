/*
 * Covers the step from JSON text to a sound description: what is refused, how the error reads, how
 * note names turn into frequencies and how track patterns unfold into timed notes. Failures arrive
 * as SoundError, whose text starts with the name given by the caller and then points at the field.
 * Nothing is rendered here.
 */
#include "platform/audio/SoundDescription.h"

#include <string>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(SoundDescription, BadDescriptionsFailWithTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // Each row pairs a faulty description with a piece of the message it must give. Array indices in
  // messages count from 0 (notes[0]) but pattern steps count from 1, so in "C4 Q9" the bad name is
  // step 2. The last row places a 100 s note at 100 s, making 200 s against the limit of 120.
  const Case cases[] = {
      {R"({"notes": [{"wave": "sine", "duration": 0.1, "frequency": 440}], )", "not valid JSON"},
      {R"([1, 2])", "must be an object"},
      {R"({})", "has no notes or tracks"},
      {R"({"notes": [{"wave": "sinus", "duration": 0.1, "frequency": 440}]})", "notes[0].wave: unknown wave 'sinus'"},
      {R"({"notes": [{"duration": 0.1, "frequency": 440}]})", "notes[0].wave: is required"},
      {R"({"notes": [{"wave": "sine", "frequency": 440}]})", "notes[0].duration: is required"},
      {R"({"notes": [{"wave": "sine", "duration": 0.1}]})", "notes[0].frequency: is required"},
      {R"({"notes": [{"wave": "sine", "duration": 0.1, "frequncy": 440}]})", "notes[0].frequncy: unknown field"},
      {R"({"notes": [{"wave": "sine", "duration": -1, "frequency": 440}]})", "notes[0].duration: -1 is outside"},
      {R"({"notes": [{"wave": "sine", "duration": 0.1, "note": "H4"}]})", "notes[0].note: 'H4' is not a note name"},
      {R"({"notes": [{"wave": "sine", "duration": 0.1, "frequency": "loud"}]})", "'loud' is not a note name"},
      {R"({"notes": [{"wave": "sine", "duration": 0.1, "frequency": 440,
           "envelope": {"sustain": 2}}]})", "notes[0].envelope.sustain: 2 is outside"},
      {R"({"tracks": [{"wave": "sine", "step": 0.1, "pattern": "C4 Q9"}]})", "tracks[0].pattern: step 2: 'Q9'"},
      {R"({"tracks": [{"wave": "sine", "step": 0.1, "pattern": " | "}]})", "tracks[0].pattern: is empty"},
      {R"({"loop": true, "notes": [{"wave": "sine", "duration": 0.1, "frequency": 440}]})",
       "length: is required for a loop"},
      {R"({"notes": [{"wave": "sine", "duration": 100, "frequency": 440},
                     {"wave": "sine", "start": 100, "duration": 100, "frequency": 440}]})", "more than 120 s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ParseSoundDescription(c.json, "Sounds/broken.json");
      // Reached only if the parser accepted the faulty text; an exception of another type also
      // fails the test, as only SoundError is caught.
      ADD_FAILURE() << "parsed";
    } catch (const SoundError& e) {
      const std::string message = e.what();
      // rfind with position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(message.rfind("Sounds/broken.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
  }
}

TEST(SoundDescription, MissingFileIsNamed) {
  try {
    LoadSoundDescription("/nonexistent/Sounds/none.json");
    FAIL();
  } catch (const SoundError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/Sounds/none.json"), std::string::npos);
  }
}

TEST(SoundDescription, NoteNames) {
  EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
  // Semitones are equal steps of 2^(1/12) from A4: C4 lies nine below, 440 * 2^(-9/12) = 261.63,
  // and A#4 one above, 466.16.
  EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_FLOAT_EQ(NoteFrequency("A#4"), NoteFrequency("Bb4"));
  EXPECT_NEAR(NoteFrequency("A#4"), 466.16f, 0.01f);
  EXPECT_NEAR(NoteFrequency("A5"), 880.0f, 0.01f);
  // The octave number changes at C, so a flat on C4 drops into octave 3.
  EXPECT_NEAR(NoteFrequency("Cb4"), NoteFrequency("B3"), 0.01f);
  // A name is a capital letter A to G, an optional accidental and a single octave digit; each of
  // these breaks one part of that.
  for (const char* bad : {"", "A", "a4", "A44", "A#", "I4", "A-1"}) {
    EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
  }
}

TEST(SoundDescription, PatternsBecomeNotesInBeats) {
  // 120 bpm: a beat is 0.5 s.
  const auto d = ParseSoundDescription(R"({
      "bpm": 120,
      "envelope": {"release": 0.1},
      "tracks": [{"wave": "square", "step": 1, "gate": 0.5, "duty": 0.25, "volume": 0.5,
                  "pattern": "C4 - . | E4+G4 x"}]})",
                                       "t");
  // The pattern has five steps but four notes: "-" lengthens the note before it, "." is a rest,
  // "|" takes no time and the chord gives two notes.
  ASSERT_EQ(d.Notes.size(), 4u);
  EXPECT_NEAR(d.Notes[0].Frequency, NoteFrequency("C4"), 1e-3);
  EXPECT_DOUBLE_EQ(d.Notes[0].Start, 0.0);
  // A gate of 0.5 sounds half of the 0.5 s step, 0.25 s, and the held step adds its full 0.5 s.
  EXPECT_DOUBLE_EQ(d.Notes[0].Duration, 0.25 + 0.5) << "gated step plus one held step";
  // The chord is the fourth step, so it starts after three steps of 0.5 s.
  EXPECT_DOUBLE_EQ(d.Notes[1].Start, 1.5);
  EXPECT_DOUBLE_EQ(d.Notes[2].Start, 1.5) << "a chord starts together";
  EXPECT_NEAR(d.Notes[2].Frequency, NoteFrequency("G4"), 1e-3);
  EXPECT_FLOAT_EQ(d.Notes[3].Frequency, 440.0f) << "x hits the track's frequency";
  EXPECT_DOUBLE_EQ(d.Notes[3].Start, 2.0);
  for (const auto& n : d.Notes) {
    EXPECT_FLOAT_EQ(n.Duty, 0.25f);
    EXPECT_FLOAT_EQ(n.Env.Release, 0.1f) << "the default envelope applies";
  }
  // The last note starts at 2.0, sounds for 0.25 and releases for 0.1, which ends the sound at
  // 2.35 s.
  EXPECT_NEAR(d.Duration(), 2.0 + 0.25 + 0.1, 1e-6);
}

}  // namespace
}  // namespace mg::test
