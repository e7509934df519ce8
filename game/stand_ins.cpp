// Stand-ins for the procedures of a hand until they are built: they let the
// match loop run from the title pause to the end-of-hand wait.

#include "game/rules/deck.h"
#include "game/rules/match_end.h"
#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::Scelta_Cartaro() {
  if (!menu_replay->checked()) s.cartaro = posto_seguente(s.cartaro);
}

void frmGioco::dorsov_Click() {}

void frmGioco::daicarte() {
  menu_call->setEnabled(false);
  menu_score->setEnabled(false);
  s.blocco_mouse = kBloccato;
  for (int r = 0; r < 4; ++r)
    for (int j = 1; j <= kCarteInMano; ++j)
      s.carte_giocatore[ricevente(s.cartaro, r)][j] = static_cast<uint8_t>(s.mazzo[10 * r + j]);
  dorsov->setVisible(false);
}

void frmGioco::OrdMieCarte(uint8_t) {}

void frmGioco::gioco() {
  s.carte_giocate = 40;
  s.numero_presa = 11;
}

void frmGioco::dichiaro_accuso() {}

void frmGioco::risultato() {
  s.blocco_mouse = kLibero;
  s.continua = false;
  s.nuova_partita = false;
  menu_continue->setEnabled(true);
  menu_replay->setEnabled(true);
  menu_NewGame->setEnabled(false);
}

}  // namespace borlanda
