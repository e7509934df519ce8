// The hand on this table: the rules play it, the window performs it and the
// user's card comes with his click.

#include "game/hand_loop.h"

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::gioco() { borlanda::gioco(s, *this, utente, computer); }

void frmGioco::Utente::scelgo_carta(GameState& s) {
  g.rt.attendi([&s] { return s.carta_giocata != 0; }, "the user's card");
}

void frmGioco::pulisco_tavolo() { form.cls(); }

}  // namespace borlanda
