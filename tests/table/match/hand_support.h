#pragma once
// Helpers for the tests of a hand on the table: the table measured as its
// activation measures it, every paced pause as it ends, and a known deal.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace borlanda::prova {

// Calls `fatto` with the length of every paced pause as it ends, before the
// program sees its end.
inline void osserva_pause(Tavolo& t, std::function<void(int ms)> fatto) {
  dopo_ogni_scatto(t.rt, t.sonda.Timer1(),
                   [&t, fatto = std::move(fatto)] { fatto(t.sonda.Timer1().interval()); });
}

// The table loaded and measured as the activation measures it, the
// declaration boxes' width with it, and the title out of the way.
inline void prepara_per_accusi(Tavolo& t) {
  t.carica();
  t.misura_tavolo();
  t.sonda.prepara(t.sonda.testo()).setVisible(false);
}

// A declaration as its box lists it: padded to 34 characters.
inline std::string voce(const std::string& testo) {
  return testo + std::string(34 - testo.size(), ' ');
}

// Paced pauses at the Middle play rate.
constexpr int kMs02 = 305, kMs1 = 1525, kMs2 = 3050;

// A deck whose receivers get the four given hands of ten, in dealing order.
inline std::array<int16_t, 41> mazzo_di(std::initializer_list<int> carte) {
  std::array<int16_t, 41> m{};
  int i = 1;
  for (int c : carte) m[i++] = static_cast<int16_t>(c);
  return m;
}

}  // namespace borlanda::prova
