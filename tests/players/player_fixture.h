#pragma once
// Small tables for the computer players' tests: given cards dealt to given
// seats, the table, the leader and the signals, and a scripted chance.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/cards.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace borlanda::prova {

// Card numbers by suit and value, so the cases read like the cards they hold.
constexpr uint8_t D(int v) { return carta_di(1, static_cast<uint8_t>(v)); }  // Denari
constexpr uint8_t C(int v) { return carta_di(2, static_cast<uint8_t>(v)); }  // Coppe
constexpr uint8_t B(int v) { return carta_di(3, static_cast<uint8_t>(v)); }  // Bastoni
constexpr uint8_t S(int v) { return carta_di(4, static_cast<uint8_t>(v)); }  // Spade

constexpr uint8_t kFante = 8;
constexpr uint8_t kCavallo = 9;

using Carte = std::vector<uint8_t>;
using PerPosto = std::array<uint8_t, 4>;  // seats 1..4

// Deals seat p its unplayed cards from slot 1 and then its played ones
// (stored + 100); the other slots stay empty. Rebuilds the holdings masks of
// all seats from their unplayed cards and marks the Aces, 2s and 3s seat p was
// dealt, played ones included, as the declarations step does.
inline void dai(GameState& s, uint8_t p, const Carte& in_mano, const Carte& giocate = {}) {
  auto& mano = s.carte_giocatore[p];
  mano.fill(0);
  int posto = 1;
  for (uint8_t c : in_mano) mano[posto++] = c;
  for (uint8_t c : giocate) mano[posto++] = static_cast<uint8_t>(c + kGiocata);

  for (auto& v : s.tabella_carichi[p]) v.fill(0);
  for (int k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = mano[k] > kGiocata ? mano[k] - kGiocata : mano[k];
    if (c != 0 && ValCarta(c) <= 3) s.tabella_carichi[p][ValCarta(c)][Seme(c)] = 1;
  }

  // The rebuild reads dealt hands: hide the played cards from it.
  auto mani = s.carte_giocatore;
  for (auto& m : s.carte_giocatore)
    for (auto& c : m)
      if (!da_giocare(c)) c = 0;
  ricostruisci_mappa_seme(s);
  s.carte_giocatore = mani;
  // An empty slot decodes as suit 0; keep that row clean.
  for (auto& righe : s.mappa_seme) righe[0].fill('\0');
}

// Seat `giocatore` to move in a trick led by `primo`, with the table slots and
// signals of seats 1..4 as given; partners 3, 4, 1, 2 and the input locked, as
// the hand loop leaves them before a computer turn.
inline void turno(GameState& s, uint8_t giocatore, uint8_t primo, PerPosto tavola = {},
                  PerPosto segnali = {}) {
  s.compagno = {0, 3, 4, 1, 2};
  s.giocatore = giocatore;
  s.primo_di_mano = primo;
  for (int i = 1; i <= 4; ++i) {
    s.carte_in_tavola[i] = tavola[i - 1];
    s.segnale[i] = segnali[i - 1];
  }
  s.blocco_mouse = kBloccato;
}

// Draw r that gives slot k (1..10) as Int(r * 10 + 1).
constexpr double per_posto(int k) { return (k - 0.5) / 10.0; }

// Hands out the scripted draws and counts reseeds; a draw beyond the script
// fails the test instead of looping.
class CasualeScritto final : public Casuale {
 public:
  explicit CasualeScritto(std::vector<double> estrazioni = {})
      : estrazioni_(std::move(estrazioni)) {}
  void riseme_da_orologio() override { ++riseminati; }
  double rnd() override {
    if (estratti >= static_cast<int>(estrazioni_.size()))
      throw std::logic_error("a draw that was not expected");
    return estrazioni_[estratti++];
  }
  int riseminati = 0;
  int estratti = 0;

 private:
  std::vector<double> estrazioni_;
};

}  // namespace borlanda::prova
