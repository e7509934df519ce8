// Writes the effects recording: five effects one after the other at fixed boundaries,
// 4000 ms in all, 44100 Hz 16-bit mono. Prints the level of each stretch.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "effects.h"
#include "wav_writer.h"

namespace {

// Boundaries in milliseconds: card, Volo, Busso, Striscio, tied dealer draw.
constexpr std::array<int, 6> kBoundaries = {0, 160, 2320, 2500, 3180, 4000};
// Every stretch opens and closes with true silence, so a player that rounds a boundary to
// its own block size still cuts no sound.
constexpr double kLeadQuietMs = 5.0;
constexpr double kTailQuietMs = 20.0;

int at(int ms) { return sfx::samples_of_ms(ms); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_effects OUTPUT.wav\n");
    return 2;
  }
  const std::array<std::function<sfx::Buffer(int)>, 5> makers = {
      sfx::card_snap, sfx::card_flung, sfx::table_knock, sfx::card_slide, sfx::again_chime};
  const std::array<const char*, 5> names = {"card", "Volo", "Busso", "Striscio", "tied draw"};

  sfx::Buffer all;
  bool ok = true;
  for (int e = 0; e < 5; ++e) {
    const int n = at(kBoundaries[e + 1]) - at(kBoundaries[e]);
    const sfx::Buffer part = makers[e](n);
    const int lead = sfx::samples_of_ms(kLeadQuietMs);
    const int tail = sfx::samples_of_ms(kTailQuietMs);
    double peak = 0, energy = 0, edge = 0;
    for (int i = 0; i < n; ++i) {
      peak = std::max(peak, std::abs(part[i]));
      energy += part[i] * part[i];
      if (i < lead || i >= n - tail) edge = std::max(edge, std::abs(part[i]));
    }
    std::printf("%-10s %4d-%4d ms  peak %6.1f dBFS  rms %6.1f dBFS  edges %s\n", names[e],
                kBoundaries[e], kBoundaries[e + 1], 20 * std::log10(peak),
                10 * std::log10(energy / n), edge == 0 ? "silent" : "NOT SILENT");
    ok &= part.size() == static_cast<size_t>(n) && edge == 0 && peak > 0;
    all.insert(all.end(), part.begin(), part.end());
  }
  if (!ok) {
    std::fprintf(stderr, "an effect does not fill its stretch cleanly\n");
    return 1;
  }
  if (!sfx::write_wav(argv[1], all)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
