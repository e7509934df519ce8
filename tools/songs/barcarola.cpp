/*
 * Builds the 6/8 barcarole as an smf::Song. Melody lines go through `lines` to score::play, and
 * chord strings go through `accompany` to score::harmony. Each section starts at the running beat,
 * which barcarola advances by the section's number of bars. Harp and cello play throughout, while
 * the strings join from the second section onward.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "programs.h"
#include "score.h"
#include "songs.h"

namespace songs {
namespace {

// Lengths are in quarter notes, so an eighth is 0.5 and a 6/8 bar is three quarters.
constexpr double kEighth = 0.5;
constexpr double kBar = 3.0;  // 6/8

using Lines = std::vector<std::string>;

// Each string is one bar whose lengths, in eighths, add up to six; for example "d5:2 b4 g5:2 d5"
// is 2 + 1 + 2 + 1.
const Lines kSail = {"d5:2 b4 g5:2 d5", "e5:3 g5:2 e5", "e5:2 c5 g5:2 e5", "d5:3 c5:2 a4",
                     "b4:2 d5 g5:2 b5", "a5:2 g5 e5:3", "c5:2 e5 d5:2 c5", "b4:5 d5"};
// "Am:0.5 D7:0.5" splits a single bar, so the nine symbols still cover the eight bars of kSail.
const char* kSailChords = "G Em C D7 G Em Am:0.5 D7:0.5 G";

const Lines kSwell = {"g5:2 f#5 e5:2 b4", "f#5:2 d5 b4:3",    "c5:2 e5 g5:2 c6", "b5:3 g5:3",
                      "a5:2 g5 e5:2 c5",  "d5:2 f#5 a5:2 c6", "b5:2 a5 g5:2 d5", "f#5:3 e5:2 d5"};
const char* kSwellChords = "Em Bm C G Am D7 G D7";

const Lines kHome = {"d5:2 b4 g5:2 d5", "e5:3 g5:2 e5", "e5:2 c5 g5:2 e5", "d5:3 c5:2 a4",
                     "b4:2 d5 g5:2 b5", "a5:2 g5 e5:3", "c5:2 e5 d5:2 c5", "g4:6"};
const char* kHomeChords = kSailChords;

const Lines kShore = {"e5:2 d5 c5:2 a4", "b4:6"};
const char* kShoreChords = "C G";

// The shift applies only to notes this line added, from `first` on, so notes already in the track
// stay put; −12 drops the line an octave.
double lines(smf::Track& t, double beat, const Lines& ls, int velocity, int transpose = 0) {
  for (const std::string& l : ls) {
    const size_t first = t.notes.size();
    beat = score::play(t, beat, l, kEighth, velocity, 0.96);
    for (size_t i = first; i < t.notes.size(); ++i) t.notes[i].pitch += transpose;
  }
  return beat;
}

// The boat's rocking: a harp figure rising and falling each half bar, the cello on the two main
// beats and, when wanted, strings holding the chord.
void accompany(smf::Track& harp, smf::Track& cello, smf::Track* strings, double beat,
               const char* chords) {
  constexpr int kFigure[] = {0, 2, 3, 4, 3, 2};
  for (const score::Span& span : score::harmony(chords, beat, kBar)) {
    const score::Chord triad = span.chord.triad();
    // A full bar gives 3.0 / 0.5 = 6 eighths and a half bar gives 3; adding 0.5 rounds a quotient
    // that falls just short of a whole number.
    const int eighths = static_cast<int>(span.length / kEighth + 0.5);
    for (int k = 0; k < eighths; ++k) {
      const double at = span.beat + k * kEighth;
      // At k = 0 of a full bar, 6 × 0.5 − 0.05 = 2.95 is capped to 0.95; at k = 5, 0.45 remains,
      // so the last note stops just before the next chord.
      const double ring = std::min(0.95, (eighths - k) * kEighth - 0.05);
      // The figure's degrees on the triad are root, fifth, root and third an octave up, then back
      // down; notes at k = 0 and 3, the two main beats, are louder.
      harp.notes.push_back({at, ring, triad.tone(kFigure[k % 6], 3), k % 3 == 0 ? 70 : 56});
      // (k / 3) % 2 gives the root at the first main beat and the fifth at the second.
      if (k % 3 == 0) cello.notes.push_back({at, 1.4, span.chord.tone((k / 3) % 2 ? 2 : 0, 2), 80});
    }
    if (strings)
      for (int p : score::close_voicing(span.chord))
        strings->notes.push_back({span.beat, span.length, p, 46});
  }
}

}  // namespace

smf::Song barcarola() {
  smf::Song song;
  song.title = "Barcarola del Golfo";
  song.quarters_per_minute = 87;  // a dotted quarter at 58
  song.meter_numerator = 6;
  song.meter_denominator = 8;
  song.key_sharps = 1;

  smf::Track flute{"Flute", 0, gm::kFlute, 96, 70, 60, {}};
  smf::Track clarinet{"Clarinet", 1, gm::kClarinet, 90, 54, 55, {}};
  smf::Track harp{"Harp", 2, gm::kHarp, 92, 64, 55, {}};
  smf::Track cello{"Cello", 3, gm::kCello, 84, 60, 45, {}};
  smf::Track strings{"Strings", 4, gm::kStrings, 56, 64, 70, {}};

  double beat = 0;
  accompany(harp, cello, nullptr, beat, "G D7");
  // Two bars of G and D7 are harp and cello alone, before any melody.
  beat += 2 * kBar;

  // Flute alone, then the clarinet's middle strain over strings, then both together.
  accompany(harp, cello, nullptr, beat, kSailChords);
  lines(flute, beat, kSail, 90);
  // Each line is one bar, so a section lasts its number of lines times kBar.
  beat += kSail.size() * kBar;

  accompany(harp, cello, &strings, beat, kSwellChords);
  lines(clarinet, beat, kSwell, 92);
  beat += kSwell.size() * kBar;

  accompany(harp, cello, &strings, beat, kHomeChords);
  lines(flute, beat, kHome, 92);
  // Flute and clarinet both start at the same beat; the results of `lines` are not used, and beat
  // is advanced separately below.
  lines(clarinet, beat, kHome, 66, -12);
  beat += kHome.size() * kBar;

  accompany(harp, cello, &strings, beat, kShoreChords);
  lines(flute, beat, kShore, 80);
  // The closing chord starts two bars into the last section, after kShore's two bars, and is held
  // for four quarters.
  for (int p : {43, 55, 59, 62, 67}) harp.notes.push_back({beat + 2 * kBar, 4.0, p, 64});

  song.tracks = {flute, clarinet, harp, cello, strings};
  return song;
}

}  // namespace songs
