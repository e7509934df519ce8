#include "deck.h"

#include <array>
#include <utility>

namespace borlanda {
namespace {

// Pool entries 0..40: entry 0 is never a card, so drawing it is a rejection.
constexpr int kVociPool = kCarte + 1;

}  // namespace

void Mescola(GameState& s, Casuale& caso) {
  for (int i = 1; i <= kCarte; ++i) s.carte_da_mescolare[i] = static_cast<int16_t>(i);
  caso.riseme_da_orologio();
  for (int i = 1; i <= kCarte; ++i) {
    int r = 0;
    do {
      r = static_cast<int>(caso.rnd() * static_cast<double>(kVociPool));
    } while (s.carte_da_mescolare[r] == 0);
    s.mazzo[i] = s.carte_da_mescolare[r];
    s.carte_da_mescolare[r] = 0;
  }
}

uint8_t primo_ricevente(uint8_t cartaro) { return posto_seguente(cartaro); }

uint8_t ricevente(uint8_t cartaro, int r) {
  uint8_t p = primo_ricevente(cartaro);
  for (int k = 0; k < r; ++k) p = posto_seguente(p);
  return p;
}

void ordina_carte(GameState& s, uint8_t p) {
  auto& mano = s.carte_giocatore[p];

  // By card number over slots 0..10: unplayed cards by suit and value, then
  // the played ones (card + 100).
  bool scambio = true;
  while (scambio) {
    scambio = false;
    for (int i = 1; i <= kCarteInMano; ++i) {
      if (mano[i] < mano[i - 1]) {
        std::swap(mano[i - 1], mano[i]);
        scambio = true;
      }
    }
  }

  // By strength within a suit. A played card decodes to suit + 10, so it only
  // ever meets played cards of its own suit.
  scambio = true;
  while (scambio) {
    scambio = false;
    for (int i = 2; i <= kCarteInMano; ++i) {
      if (Seme(mano[i]) == Seme(mano[i - 1]) &&
          posizione_forza(ValCarta(mano[i])) < posizione_forza(ValCarta(mano[i - 1]))) {
        std::swap(mano[i - 1], mano[i]);
        scambio = true;
      }
    }
  }
}

bool mazzo_completo(const GameState& s) {
  std::array<bool, kCarte + 1> visto{};
  for (int i = 1; i <= kCarte; ++i) {
    const int c = s.mazzo[i];
    if (c < 1 || c > kCarte || visto[c]) return false;
    visto[c] = true;
  }
  return true;
}

}  // namespace borlanda
