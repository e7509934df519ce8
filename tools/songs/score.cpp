#include "score.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace score {
namespace {

constexpr int kPitchClasses[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g

// Splits "token:n" into the token and its length in units.
std::pair<std::string, double> with_length(const std::string& token) {
  const auto colon = token.find(':');
  if (colon == std::string::npos) return {token, 1.0};
  return {token.substr(0, colon), std::stod(token.substr(colon + 1))};
}

std::vector<int> pitches(const std::string& chord_token) {
  std::vector<int> out;
  std::stringstream in(chord_token);
  std::string one;
  while (std::getline(in, one, '+')) out.push_back(pitch(one));
  return out;
}

// A slight, repeatable unevenness, so repeated notes do not sound like a machine gun.
int humanise(int velocity, int index) { return velocity + (index * 37) % 7 - 3; }

}  // namespace

int pitch(const std::string& name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'g') throw std::invalid_argument(name);
  int pc = kPitchClasses[name[0] - 'a'];
  size_t i = 1;
  for (; i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    if (name[i] == '#')
      ++pc;
    else if (name[i] == 'b')
      --pc;
    else
      throw std::invalid_argument(name);
  }
  if (i == name.size()) throw std::invalid_argument(name);
  const int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + pc;
}

namespace {

// Walks a phrase note by note: `note` gets each pitch, its start, its length and
// the note's index; rests only take their time. Returns the beat after it.
template <class Nota>
double walk(double beat, const std::string& phrase, double unit, Nota note) {
  std::stringstream in(phrase);
  std::string token;
  int index = 0;
  while (in >> token) {
    const auto [what, units] = with_length(token);
    const double length = units * unit;
    if (what != "r")
      for (int p : pitches(what)) note(p, beat, length, index);
    beat += length;
    ++index;
  }
  return beat;
}

}  // namespace

double play(smf::Track& track, double beat, const std::string& phrase, double unit, int velocity,
            double legato) {
  return walk(beat, phrase, unit, [&](int p, double start, double length, int index) {
    track.notes.push_back({start, length * legato, p, humanise(velocity, index)});
  });
}

double tremolo(smf::Track& track, double beat, const std::string& phrase, double unit, int velocity,
               double step) {
  return walk(beat, phrase, unit, [&](int p, double start, double length, int index) {
    int stroke = 0;
    for (double t = 0; t < length - 1e-9; t += step, ++stroke) {
      // The first stroke of a note is the strongest; the rest shimmer just under it.
      const int v = stroke == 0 ? velocity : humanise(velocity - 14, index + stroke);
      track.notes.push_back({start + t, std::min(step, length - t) * 0.9, p, v});
    }
  });
}

int Chord::tone(int degree, int octave) const {
  const int n = static_cast<int>(intervals.size());
  return 12 * (octave + 1) + root + intervals[degree % n] + 12 * (degree / n);
}

Chord chord(const std::string& symbol) {
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') throw std::invalid_argument(symbol);
  int root = kPitchClasses[symbol[0] - 'A'];
  size_t root_length = 1;
  if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) {
    root += symbol[1] == '#' ? 1 : -1;
    root_length = 2;
  }
  root = (root + 12) % 12;
  const std::string quality = symbol.substr(root_length);
  if (quality.empty()) return {root, {0, 4, 7}};
  if (quality == "m") return {root, {0, 3, 7}};
  if (quality == "7") return {root, {0, 4, 7, 10}};
  if (quality == "m7") return {root, {0, 3, 7, 10}};
  throw std::invalid_argument(symbol);
}

std::vector<int> close_voicing(const Chord& c) {
  constexpr int kLow = 55, kHigh = 67;  // G3 to G4
  std::vector<int> out;
  const size_t first = c.intervals.size() > 3 ? 1 : 0;
  for (size_t i = first; i < c.intervals.size(); ++i) {
    int p = 48 + c.root + c.intervals[i];
    while (p < kLow) p += 12;
    while (p > kHigh) p -= 12;
    out.push_back(p);
  }
  return out;
}

std::vector<Span> harmony(const std::string& symbols, double beat, double bar) {
  std::vector<Span> out;
  std::stringstream in(symbols);
  std::string token;
  while (in >> token) {
    const auto [name, bars] = with_length(token);
    out.push_back({beat, bars * bar, chord(name)});
    beat += bars * bar;
  }
  return out;
}

}  // namespace score
