/*
 * Wraps a 64-bit Mersenne Twister that yields doubles in [0, 1). The clock variant reseeds from
 * the engine's own next output mixed with the time of day.
 */
#include "random_source.h"

#include <chrono>

namespace borlanda {
namespace {

double uniforme(std::mt19937_64& m) {
  // 53 random bits: exactly representable, never 1.0.
  return static_cast<double>(m() >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t ora_del_giorno_ns() {
  using namespace std::chrono;
  const auto ora = system_clock::now().time_since_epoch();
  // Nanoseconds since the start of the current UTC day, by the system clock.
  return static_cast<uint64_t>(duration_cast<nanoseconds>(ora % hours(24)).count());
}

}  // namespace

CasualeOrologio::CasualeOrologio() { riseme_da_orologio(); }

void CasualeOrologio::riseme_da_orologio() {
  // Mixing in the engine's next value means two reseeds at the same clock reading still seed from
  // different engine values.
  const uint64_t stato = motore_();
  std::seed_seq seme{static_cast<uint32_t>(stato), static_cast<uint32_t>(stato >> 32),
                     static_cast<uint32_t>(ora_del_giorno_ns()),
                     static_cast<uint32_t>(ora_del_giorno_ns() >> 32)};
  motore_.seed(seme);
}

double CasualeOrologio::rnd() { return uniforme(motore_); }

double CasualeFisso::rnd() { return uniforme(motore_); }

}  // namespace borlanda
