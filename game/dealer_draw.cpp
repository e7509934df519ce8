#include "dealer_draw.h"

#include <utility>

namespace borlanda {

void ord_massimo(GameState& s) {
  s.cartaro = 0;
  for (int i = 1; i <= kGiocatori; ++i) s.indici[i] = static_cast<uint8_t>(i);

  // Ascending, in place, carrying the seats along.
  bool scambio = true;
  while (scambio) {
    scambio = false;
    for (int i = 2; i <= kGiocatori; ++i) {
      if (s.valori_estratti[i] < s.valori_estratti[i - 1]) {
        std::swap(s.valori_estratti[i - 1], s.valori_estratti[i]);
        std::swap(s.indici[i - 1], s.indici[i]);
        scambio = true;
      }
    }
  }

  // Only a top value drawn once names a dealer.
  if (s.valori_estratti[kGiocatori] != s.valori_estratti[kGiocatori - 1])
    s.cartaro = s.indici[kGiocatori];
}

}  // namespace borlanda
