// The hand loop: the declarations, then forty turns, the user's or a computer
// seat's, and the end of every trick.

#include "game/declarations.h"
#include "game/trick.h"
#include "players/players.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kPausaTurno = 1.0;
constexpr uint8_t kPresaSenzaAccusi = 3;  // the boxes go at the third trick
constexpr int kPrimaCartaSecondaPresa = 5;
constexpr int kUltimaCartaSecondaPresa = 8;
constexpr int kCarteInPresa = 4;

bool seconda_presa(const GameState& s) {
  return s.carte_giocate >= kPrimaCartaSecondaPresa && s.carte_giocate <= kUltimaCartaSecondaPresa;
}
}  // namespace

void frmGioco::gioco() {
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
  auto fine_presa = [this] {
    ++s.numero_presa;
    DETERMINO_TURNO(s);
    attribuisco_punteggio(s);
    muovo_carte_prese();
    s.segnale = {};
    if (s.carte_giocate != kCarte) return false;
    form.cls();
    return true;
  };

  for (;;) {
    Posiziona_Players();
    if (s.numero_presa == kPresaSenzaAccusi)
      for (int i = 1; i <= kGiocatori; ++i) TxtAccuso[i].setVisible(false);

    if (s.giocatore == 1) {
      s.blocco_mouse = kLibero;
      s.carta_giocata = 0;
      ++s.carte_giocate;
      if (seconda_presa(s)) dichiaro_accuso();
      rt.attendi([this] { return s.carta_giocata != 0; }, "the user's card");
      s.blocco_mouse = kBloccato;
      s.carte_in_tavola[s.giocatore] = s.carta_giocata;
      muovo_carta_da_giocare();
      if (s.carte_giocate % kCarteInPresa == 0) {
        // The gathering is pause enough before the winner's turn.
        if (fine_presa()) return;
        continue;
      }
      ritardo(kPausaTurno);
      // Seat 2 follows at once: no reprint of the names.
      s.giocatore = 2;
    }

    ++s.carte_giocate;
    s.blocco_mouse = kBloccato;
    if (seconda_presa(s)) dichiaro_accuso();
    scelgo_carta_da_giocare(s, caso);
    s.carte_in_tavola[s.giocatore] = s.carta_giocata;
    muovo_carta_da_giocare();
    if (s.carte_giocate % kCarteInPresa == 0) {
      if (fine_presa()) return;
      ritardo(kPausaTurno);
      continue;
    }
    s.giocatore = posto_seguente(s.giocatore);
    // The user's turn begins at once.
    if (s.giocatore != 1) ritardo(kPausaTurno);
  }
}

}  // namespace borlanda
