#include "hand_loop.h"

#include "declarations.h"
#include "trick.h"

namespace borlanda {

namespace {
constexpr double kPausaTurno = 1.0;
constexpr uint8_t kPresaSenzaAccusi = 3;  // the boxes go at the third trick
constexpr int kPresaDegliAccusi = 2;      // each seat shows its box as it plays

bool seconda_presa(const GameState& s) {
  return presa_della_carta(s.carte_giocate) == kPresaDegliAccusi;
}
}  // namespace

void gioco(GameState& s, Scena& scena, Giocatore& utente, Giocatore& computer) {
  s.copia_tavola = {};
  s.carte_in_tavola = {};
  s.punti_accuso = {};
  s.punti_prese = {};
  esamino_accuso(s);
  s.punti_noi[s.mano] += Punti::interi(s.punti_accuso[1] + s.punti_accuso[3]);
  s.punti_loro[s.mano] += Punti::interi(s.punti_accuso[2] + s.punti_accuso[4]);
  s.carte_giocate = 0;
  s.numero_presa = 1;
  s.primo_di_mano = s.giocatore;

  // The end of a trick; true when it was the last one and the hand is over.
  auto fine_presa = [&] {
    ++s.numero_presa;
    DETERMINO_TURNO(s);
    attribuisco_punteggio(s);
    scena.muovo_carte_prese();
    s.segnale = {};
    if (s.carte_giocate != kCarte) return false;
    scena.pulisco_tavolo();
    return true;
  };

  for (;;) {
    scena.Posiziona_Players();
    if (s.numero_presa == kPresaSenzaAccusi) scena.nascondo_accusi();

    if (s.giocatore == 1) {
      s.blocco_mouse = kLibero;
      s.carta_giocata = 0;
      ++s.carte_giocate;
      if (seconda_presa(s)) scena.dichiaro_accuso();
      utente.scelgo_carta(s);
      s.blocco_mouse = kBloccato;
      s.carte_in_tavola[s.giocatore] = s.carta_giocata;
      scena.muovo_carta_da_giocare();
      if (s.carte_giocate % kCarteInPresa == 0) {
        // The gathering is pause enough before the winner's turn.
        if (fine_presa()) return;
        continue;
      }
      scena.ritardo(kPausaTurno);
      // Seat 2 follows at once: no reprint of the names.
      s.giocatore = 2;
    }

    ++s.carte_giocate;
    s.blocco_mouse = kBloccato;
    if (seconda_presa(s)) scena.dichiaro_accuso();
    computer.scelgo_carta(s);
    s.carte_in_tavola[s.giocatore] = s.carta_giocata;
    scena.muovo_carta_da_giocare();
    if (s.carte_giocate % kCarteInPresa == 0) {
      if (fine_presa()) return;
      scena.ritardo(kPausaTurno);
      continue;
    }
    s.giocatore = posto_seguente(s.giocatore);
    // The user's turn begins at once.
    if (s.giocatore != 1) scena.ritardo(kPausaTurno);
  }
}

}  // namespace borlanda
