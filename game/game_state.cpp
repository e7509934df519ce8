/*
 * Fills the constant tables, keeps mappa_seme in step with the hands and sets the speed factor.
 * The empty element 0 of the name tables lets suit and value indices from 1 read them directly.
 */
#include "game_state.h"

namespace borlanda {

namespace {
constexpr int kFattorePerLivello = 10;
}  // namespace

void riempi_tabelle_costanti(GameState& s) {
  // Indexed by punti_partita in partita_finita: 0 gives 21, 1 gives 31.
  s.punti_vittoria = {21, 31};
  s.nomi_semi = {"", "Denari", "Coppe", "Bastoni", "Spade"};
  s.nomi_carichi = {"", "aces", "two", "three"};
  s.tempi_suoni = {0, 160, 2320, 2500, 3180, 4000};
}

void cancella_mappa_seme(GameState& s) {
  for (auto& per_seme : s.mappa_seme)
    for (auto& maschera : per_seme) maschera.fill('\0');
}

void ricostruisci_mappa_seme(GameState& s) {
  cancella_mappa_seme(s);
  for (int p = 1; p <= kGiocatori; ++p)
    for (int k = 1; k <= kCarteInMano; ++k) {
      const uint8_t c = s.carte_giocatore[p][k];
      // Only cards still held mark the map; an empty or played slot has none.
      if (da_giocare(c)) s.mappa_seme[p][Seme(c)][ValCarta(c)] = '*';
    }
}

void imposta_velocita(GameState& s, uint8_t livello) {
  s.livello_velocita = livello;
  // Example: level 3 gives a factor of 30.
  s.fattore_velocita = static_cast<float>(livello * kFattorePerLivello);
}

}  // namespace borlanda
