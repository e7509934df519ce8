#pragma once
// A user who plays along through real clicks, and the waits where the game
// stands still for him: for the window tests and the start-up benchmark.

#include <QtTest/QTest>

#include "game/cards.h"
#include "game/legality.h"
#include "table/frmGioco.h"
#include "tests/support/sonda.h"
#include "toolkit/runtime.h"

namespace borlanda::prova {

inline void clic(const tk::Picture& p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseClick(p.widget(), b, Qt::NoModifier, p.widget()->rect().center());
}

// The first card of the user's hand that may be played now; 0 when none.
inline uint8_t carta_legale(const GameState& st) {
  for (int k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = st.carte_giocatore[1][k];
    if (da_giocare(c) && carta_ammessa(st, 1, c)) return c;
  }
  return 0;
}

// What the game waits for from the user now, if anything.
enum class Attesa { Nessuna, Mazzo, Turno, Segnale, Punteggi };

inline Attesa attesa_utente(const Sonda& g, const tk::Runtime& rt) {
  const GameState& st = g.stato();
  if (rt.timer_in_corso()) return Attesa::Nessuna;
  if (st.fase == kFaseScelta && st.carta_giocata == 0 && g.dorsov().visible()) return Attesa::Mazzo;
  if (st.stato_lista == kListaAttesa && st.carta_giocata != 0) return Attesa::Segnale;
  if (st.blocco_mouse == kLibero && st.carta_giocata == 0) {
    const uint8_t c = carta_legale(st);
    if (c && g.carta(c).tag() == kJolly) return Attesa::Turno;
  }
  // The score sheet: the loop waits for the Game menu.
  if (st.carte_giocate == 40 && g.menu_NewGame().enabled() && !st.continua && !st.nuova_partita &&
      !g.menu_replay().checked())
    return Attesa::Punteggi;
  return Attesa::Nessuna;
}

// Draws from the deck when the dealer draw waits, plays the first card of the
// hand that follows suit when it is his turn, and gives no signal when asked.
// True when it did something.
inline bool utente_automatico(const Sonda& g, const tk::Runtime& rt) {
  switch (attesa_utente(g, rt)) {
    case Attesa::Mazzo:
      clic(g.dorsov());
      return true;
    case Attesa::Segnale:
      clic(g.carta(g.stato().carta_giocata));
      return true;
    case Attesa::Turno:
      clic(g.carta(carta_legale(g.stato())));
      return true;
    default:
      return false;
  }
}

}  // namespace borlanda::prova
