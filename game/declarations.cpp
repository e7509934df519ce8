/*
 * Finds each seat's declarations from the dealt hands. esamino_accuso first marks in
 * tabella_carichi which Ace, 2 and 3 of each suit every seat holds, then codes four and three of a
 * kind and Napoletane into accusi and adds their points. testo_accuso reads only accusi, so it
 * must follow esamino_accuso.
 */
#include "declarations.h"

namespace borlanda {
namespace {

// The slot means a denomination for four or three of a kind, indexing nomi_carichi, but a suit for
// a Napoletana, indexing nomi_semi. Any other code, kAccusoNessuno included, gives an empty entry.
std::string voce(const GameState& s, int slot, uint8_t codice) {
  std::string testo;
  if (codice == kAccusoQuattro) {
    testo = "Four " + s.nomi_carichi[slot];
  } else if (codice >= 1 && codice <= kSemi) {
    testo = "Buongioco of " + s.nomi_carichi[slot] + " (-" + s.nomi_semi[codice] + ")";
  } else if (codice == kAccusoNapoletana) {
    testo = "Napoletana with " + s.nomi_semi[slot];
  } else {
    return testo;
  }
  if (testo.size() < kLarghezzaVoceAccuso) testo.append(kLarghezzaVoceAccuso - testo.size(), ' ');
  return testo;
}

}  // namespace

void esamino_accuso(GameState& s) {
  for (auto& per_valore : s.tabella_carichi)
    for (auto& per_seme : per_valore) per_seme.fill(0);
  for (auto& slot : s.accusi) slot.fill(kAccusoNessuno);

  for (int p = 1; p <= kGiocatori; ++p)
    for (int v = 1; v <= kValoriCarichi; ++v)
      for (int i = 1; i <= kCarteInMano; ++i) {
        const uint8_t c = s.carte_giocatore[p][i];
        // An empty slot holds 0, whose remainder never matches v 1..3.
        if (c % 10 == v) s.tabella_carichi[p][v][Seme(c)] = 1;
      }

  for (int p = 1; p <= kGiocatori; ++p)
    for (int v = 1; v <= kValoriCarichi; ++v) {
      int semi_tenuti = 0;
      uint8_t seme_mancante = 0;
      for (int seme = 1; seme <= kSemi; ++seme) {
        if (s.tabella_carichi[p][v][seme] == 1)
          ++semi_tenuti;
        else
          seme_mancante = static_cast<uint8_t>(seme);
      }
      // With three suits held, the loop leaves seme_mancante on the one absent suit. Example: aces
      // of suits 1, 2 and 4 store 3 in accusi[p][1] and add 3 points.
      if (semi_tenuti == kSemi) {
        s.accusi[p][v] = kAccusoQuattro;
        s.punti_accuso[p] = static_cast<uint8_t>(s.punti_accuso[p] + kPuntiQuattro);
      } else if (semi_tenuti == kSemi - 1) {
        s.accusi[p][v] = seme_mancante;
        s.punti_accuso[p] = static_cast<uint8_t>(s.punti_accuso[p] + kPuntiBuongioco);
      }
    }

  // After every four or three of a kind: a Napoletana of Denari, Coppe or
  // Bastoni takes over the slot of aces, twos or threes, but both keep their
  // points.
  for (int p = 1; p <= kGiocatori; ++p)
    for (int seme = 1; seme <= kSemi; ++seme) {
      bool completa = true;
      for (int v = 1; v <= kValoriCarichi; ++v)
        completa = completa && s.tabella_carichi[p][v][seme] == 1;
      if (completa) {
        s.accusi[p][seme] = kAccusoNapoletana;
        s.punti_accuso[p] = static_cast<uint8_t>(s.punti_accuso[p] + kPuntiNapoletana);
      }
    }
}

std::string testo_accuso(const GameState& s, uint8_t p) {
  std::string testo;
  for (int i = 1; i <= kSlotAccusi; ++i) testo += voce(s, i, s.accusi[p][i]);
  return testo;
}

}  // namespace borlanda
