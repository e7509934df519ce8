/*
 * Builds the tarantella Song from bar-long melody strings and per-bar chord strings. lines plays a
 * list of strings onto a track one after another through score::play, while accompany expands the
 * chords into bass, guitar and tambourine notes. tarantella lays out a two-bar introduction, six
 * strains and a coda by advancing a shared beat counter one bar per line. It fills five tracks
 * this way and copies them into the song.
 */
#include <string>
#include <vector>

#include "programs.h"
#include "score.h"
#include "songs.h"

namespace songs {
namespace {

constexpr double kEighth = 0.5;
constexpr double kBar = 3.0;  // 6/8: six eighths, three quarter notes

using Lines = std::vector<std::string>;

const Lines kTheme = {"e5 a5 g#5 a5 e5 c5", "d5 c5 b4 c5 a4 e4", "g#4 b4 d5 e5 d5 b4",
                      "c5 b4 a4 e5:3",      "f5 e5 d5 a5 f5 d5", "e5 d5 c5 a5 e5 c5",
                      "d5 c5 b4 g#4 a4 b4", "a4:2 e4 a4:3"};
const char* kThemeChords = "Am Am E7 Am Dm Am E7 Am";

const Lines kMajorKey = {"c5 e5 g5 c6:2 g5",  "b5 a5 g5 f5 d5 b4", "c5 e5 g5 e5 d5 c5",
                         "a5:2 g5 e5:2 c5",   "a5:2 f5 c5:2 f5",   "g5:2 e5 c5:2 e5",
                         "f5 e5 d5 b4 d5 f5", "e5:3 d5 c5 b4"};
const char* kMajorKeyChords = "C G7 C Am F C G7 C:0.5 E7:0.5";

const Lines kBright = {"c#5 e5 a5 c#6:2 a5",  "b5 a5 g#5 a5 e5 c#5", "b4 d5 e5 g#5 e5 d5",
                       "c#5 e5 a5 e5 c#5 a4", "d5 f#5 a5 d6:2 a5",   "c#6 b5 a5 e5:2 c#5",
                       "e5 d5 b4 g#4 b4 d5",  "a4:2 c#5 a4:3"};
const char* kBrightChords = "A A E7 A D A E7 A";

const Lines kCoda = {"e5 a5 g#5 a5 e5 c5", "b4 d5 e5 g#5 e5 d5", "c5 b4 a4 e4 a4 c5",
                     "a4+a5:3 r:3"};
const char* kCodaChords = "Am E7 Am Am";

// Each string starts at the beat where the previous one ended; the returned beat is ignored by
// callers, who advance by whole bars instead.
double lines(smf::Track& t, double beat, const Lines& ls, int velocity) {
  for (const std::string& l : ls) beat = score::play(t, beat, l, kEighth, velocity, 0.85);
  return beat;
}

// Bass on the two main beats of each bar, chords on the eighths between, tambourine on all.
void accompany(smf::Track& bass, smf::Track& guitar, smf::Track& drum, double beat,
               const char* chords, bool last_hit = false) {
  // One span per chord in the string, starting at beat and defaulting to one bar each.
  const auto spans = score::harmony(chords, beat, kBar);
  for (size_t s = 0; s < spans.size(); ++s) {
    const score::Span& span = spans[s];
    // Only the last span of a call made with last_hit becomes a single held hit.
    const bool final_bar = last_hit && s + 1 == spans.size();
    // Adding 0.5 rounds to whole eighths, so a 3-beat bar gives 6 and a 1.5-beat span gives 3.
    const int eighths = static_cast<int>(span.length / kEighth + 0.5);
    for (int k = 0; k < eighths; ++k) {
      const double at = span.beat + k * kEighth;
      if (final_bar && k > 0) break;
      // Eighths 0 and 3 are the two dotted-quarter beats of a 6/8 bar.
      if (k % 3 == 0) {
        // The first main beat takes degree 0 and the second takes degree 2, since k of 3 gives an
        // odd half.
        const int degree = (k / 3) % 2 == 0 ? 0 : 2;
        bass.notes.push_back({at, final_bar ? 1.5 : 0.45, span.chord.tone(degree, 2), 96});
        drum.notes.push_back({at, 0.2, gm::kTambourine, final_bar ? 110 : 92});
        // On the final hit the guitar holds the chord for the same 1.5 beats as the bass, and the
        // loop stops after it.
        if (final_bar)
          for (int p : score::close_voicing(span.chord)) guitar.notes.push_back({at, 1.5, p, 80});
      } else {
        for (int p : score::close_voicing(span.chord))
          guitar.notes.push_back({at, 0.3, p, k % 3 == 1 ? 66 : 58});
        drum.notes.push_back({at, 0.2, gm::kTambourine, 56});
      }
    }
  }
}

}  // namespace

smf::Song tarantella() {
  smf::Song song;
  song.title = "Tarantella del Molo";
  // 189 quarters per minute is 126 dotted quarters, since 189 / 1.5 = 126.
  song.quarters_per_minute = 189;  // a dotted quarter at 126
  song.meter_numerator = 6;
  song.meter_denominator = 8;
  song.minor = true;

  // Fields in order: name, channel, program, volume, pan, reverb, notes.
  smf::Track accordion{"Accordion", 0, gm::kAccordion, 92, 76, 45, {}};
  smf::Track mandolin{"Mandolin", 1, gm::kSteelGuitar, 100, 44, 40, {}};
  smf::Track guitar{"Guitar", 2, gm::kNylonGuitar, 84, 84, 35, {}};
  smf::Track bass{"Bass", 3, gm::kAcousticBass, 100, 64, 20, {}};
  smf::Track drum{"Tambourine", smf::kDrumChannel, 0, 70, 50, 30, {}};

  double beat = 0;
  // Two bars of accompaniment alone before the melody, hence the advance of 2 * kBar.
  accompany(bass, guitar, drum, beat, "Am E7");
  beat += 2 * kBar;
  // Theme twice (the second time the mandolin joins), the turn to C twice, the bright major
  // strain on the mandolin, the theme once more and the close.
  struct Part {
    const Lines& melody;
    const char* chords;
    bool accordion, mandolin;
  };
  // Each strain has eight lines, so each takes 24 beats.
  const Part parts[] = {
      {kTheme, kThemeChords, true, false},       {kTheme, kThemeChords, true, true},
      {kMajorKey, kMajorKeyChords, true, false}, {kMajorKey, kMajorKeyChords, true, true},
      {kBright, kBrightChords, false, true},     {kTheme, kThemeChords, true, true}};
  for (const Part& part : parts) {
    accompany(bass, guitar, drum, beat, part.chords);
    if (part.accordion) lines(accordion, beat, part.melody, 96);
    // The mandolin plays softer when it doubles the accordion.
    if (part.mandolin) lines(mandolin, beat, part.melody, part.accordion ? 84 : 100);
    beat += part.melody.size() * kBar;
  }
  // The coda's last chord is one held stroke instead of a full bar of eighths.
  accompany(bass, guitar, drum, beat, kCodaChords, true);
  lines(accordion, beat, kCoda, 100);
  lines(mandolin, beat, kCoda, 88);

  // Track order here is the order of the instrument tracks in the file, after the tempo track.
  song.tracks = {accordion, mandolin, guitar, bass, drum};
  return song;
}

}  // namespace songs
