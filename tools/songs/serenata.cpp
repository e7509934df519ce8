/*
 * Builds the 3/4 serenade as an smf::Song. The mandolin plays its melody in tremolo and the violin
 * plays legato lines. Guitar arpeggios and a bass note come from a chord string with one chord per
 * bar, and the strings hold the chords from the middle section on. Each section starts at the
 * running beat, which serenata advances by its number of bars.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "programs.h"
#include "score.h"
#include "songs.h"

namespace songs {
namespace {

constexpr double kBar = 3.0;  // 3/4
// 0.125 of a quarter gives eight tremolo strokes per quarter note.
constexpr double kTremoloStep = 0.125;
constexpr double kEighth = 0.5;

using Lines = std::vector<std::string>;

// Each string is one bar of three quarters, since the lines are played with a unit of 1.0; for
// example "d5:1.5 e5:0.5 f5" is 1.5 + 0.5 + 1.
const Lines kVerse = {"a4 c5 f5",  "e5:2 c5",          "d5:1.5 e5:0.5 f5", "d5:3",
                      "bb4 d5 g5", "g5:1.5 f5:0.5 e5", "f5 c5 a4",         "g4:3"};
const char* kVerseChords = "F Am Dm Bb Gm C7 F C7";

const Lines kChorus = {"a5:2 f5",          "d5 e5 f5", "g5:2 d5",  "bb4 c5 d5",
                       "e5:1.5 f5:0.5 g5", "bb5:2 g5", "a5 g5 f5", "e5:2 c#5"};
const char* kChorusChords = "Dm Dm Gm Gm C7 C7 F A7";

const Lines kLastVerse = {"a4 c5 f5",  "e5:2 c5",          "d5:1.5 e5:0.5 f5", "d5:3",
                          "bb4 d5 g5", "g5:1.5 f5:0.5 e5", "f5 c5 a4",         "f5:3"};
const char* kLastVerseChords = "F Am Dm Bb Gm C7 F F";

const Lines kClose = {"d5 c5 bb4", "a4:3"};
const char* kCloseChords = "Bb F";

double tremolo_lines(smf::Track& t, double beat, const Lines& ls, int velocity) {
  // A unit of 1.0 makes every ":n" a count of quarter notes.
  for (const std::string& l : ls) beat = score::tremolo(t, beat, l, 1.0, velocity, kTremoloStep);
  return beat;
}

double sung_lines(smf::Track& t, double beat, const Lines& ls, int velocity, int transpose) {
  for (const std::string& l : ls) {
    const size_t first = t.notes.size();
    // Notes sound for 0.98 of their length, and only the notes this line added are transposed.
    beat = score::play(t, beat, l, 1.0, velocity, 0.98);
    for (size_t i = first; i < t.notes.size(); ++i) t.notes[i].pitch += transpose;
  }
  return beat;
}

// A rolling guitar figure of six eighths a bar over a bass note on the downbeat; strings may
// hold the chord underneath.
void accompany(smf::Track& guitar, smf::Track& bass, smf::Track* strings, double beat,
               const char* chords) {
  constexpr int kFigure[] = {0, 2, 3, 4, 3, 2};
  for (const score::Span& span : score::harmony(chords, beat, kBar)) {
    const score::Chord triad = span.chord.triad();
    // The bass gives each chord one root note in octave 2, lasting 95% of the chord so it stops
    // before the next one.
    bass.notes.push_back({span.beat, span.length * 0.95, span.chord.tone(0, 2), 88});
    // The figure always spans six eighths, a whole bar; every chord string in this file gives one
    // chord per bar.
    for (int k = 0; k < 6; ++k) {
      // Each note rings on, but stops before the next bar strikes its own.
      const double ring = std::min(0.9, (6 - k) * kEighth - 0.05);
      guitar.notes.push_back(
          {span.beat + k * kEighth, ring, triad.tone(kFigure[k], 3), k == 0 ? 72 : 60});
    }
    if (strings)
      for (int p : score::close_voicing(span.chord))
        strings->notes.push_back({span.beat, span.length, p, 50});
  }
}

}  // namespace

smf::Song serenata() {
  smf::Song song;
  song.title = "Serenata al Balcone";
  song.quarters_per_minute = 76;
  song.meter_numerator = 3;
  song.meter_denominator = 4;
  // −1 stands for one flat in the key signature.
  song.key_sharps = -1;

  smf::Track mandolin{"Mandolin", 0, gm::kSteelGuitar, 100, 50, 50, {}};
  smf::Track violin{"Violin", 1, gm::kViolin, 92, 80, 60, {}};
  smf::Track guitar{"Guitar", 2, gm::kNylonGuitar, 88, 72, 45, {}};
  smf::Track bass{"Bass", 3, gm::kAcousticBass, 90, 64, 30, {}};
  smf::Track strings{"Strings", 4, gm::kStrings, 60, 64, 70, {}};

  double beat = 0;
  accompany(guitar, bass, nullptr, beat, "F C7");
  beat += 2 * kBar;

  // The mandolin sings the verse; the violin takes the middle; both share the last verse.
  accompany(guitar, bass, nullptr, beat, kVerseChords);
  tremolo_lines(mandolin, beat, kVerse, 92);
  beat += kVerse.size() * kBar;

  accompany(guitar, bass, &strings, beat, kChorusChords);
  sung_lines(violin, beat, kChorus, 88, 0);
  beat += kChorus.size() * kBar;

  accompany(guitar, bass, &strings, beat, kLastVerseChords);
  tremolo_lines(mandolin, beat, kLastVerse, 96);
  // The violin doubles the last verse an octave lower and more softly, starting on the same beat
  // as the mandolin.
  sung_lines(violin, beat, kLastVerse, 64, -12);
  beat += kLastVerse.size() * kBar;

  accompany(guitar, bass, &strings, beat, kCloseChords);
  tremolo_lines(mandolin, beat, kClose, 84);
  // The last chord rings on.
  for (int p : {41, 53, 57, 60, 65}) guitar.notes.push_back({beat + 2 * kBar, 4.0, p, 70});

  song.tracks = {mandolin, violin, guitar, bass, strings};
  return song;
}

}  // namespace songs
