// Writing music as text: melodies as note names with lengths, harmony as chord symbols, and the
// accompaniment figures the songs share.
#pragma once

#include <string>
#include <vector>

#include "smf.h"

namespace score {

// "c#5" -> 73, "bb3" -> 58 (middle C is c4).
int pitch(const std::string& name);

// Adds a phrase to `track` from `beat` and returns the beat after it. Tokens are separated by
// blanks: a note ("e5"), a rest ("r") or a chord ("a3+c4+e4"), each with an optional length
// ":n" in units of `unit` quarter notes (one unit if left out). Notes sound for `legato` of
// their length.
double play(smf::Track& track, double beat, const std::string& phrase, double unit, int velocity,
            double legato = 0.92);

// The same phrase with every note re-struck each `step` quarter notes, as a mandolin's tremolo.
double tremolo(smf::Track& track, double beat, const std::string& phrase, double unit, int velocity,
               double step);

struct Chord {
  int root;                    // pitch class, 0 = C
  std::vector<int> intervals;  // semitones above the root, the root included
  // Tone `degree` of the chord (0 root, 1 third, 2 fifth, ...; past the last it climbs an
  // octave) at or above the C of `octave`.
  int tone(int degree, int octave) const;
  // The chord without its seventh, for arpeggios.
  Chord triad() const { return {root, {intervals.begin(), intervals.begin() + 3}}; }
};

// "Am", "E7", "Bb", "F#m", "Gm7", "C".
Chord chord(const std::string& symbol);

// The chord's upper voices in the octave round middle C, where a guitar strums them: the
// third, fifth and seventh of a seventh chord, else the three notes of the triad.
std::vector<int> close_voicing(const Chord& c);

struct Span {
  double beat, length;
  Chord chord;
};

// A chord symbol a bar ("Am E7 Am"), or a part of a bar with ":n" ("Am:0.5 D7:0.5"), laid out
// from `beat` in bars of `bar` quarter notes.
std::vector<Span> harmony(const std::string& symbols, double beat, double bar);

}  // namespace score
