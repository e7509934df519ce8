/*
 * Closes a hand and judges the match. chiudo_mano settles the hand's points and the totals, and
 * partita_finita compares the totals with the target. risultato calls both, in that order, before
 * setting the Game menu.
 */
#include "match_end.h"

namespace borlanda {
namespace {

constexpr Punti kPuntoUltimaPresa = Punti::interi(1);

}  // namespace

void chiudo_mano(GameState& s) {
  // Odd seats 1 and 3 score in punti_noi and even seats 2 and 4 in punti_loro, the same split the
  // hand loop uses.
  if (s.giocatore % 2 == 0)
    s.punti_loro[s.mano] += kPuntoUltimaPresa;
  else
    s.punti_noi[s.mano] += kPuntoUltimaPresa;

  // Example: 32 thirds truncate to 30, that is 10 points.
  s.punti_prese[1].tronca();
  s.punti_prese[2].tronca();
  s.punti_loro[s.mano].tronca();
  s.punti_noi[s.mano].tronca();

  s.totali[1] = static_cast<uint16_t>(s.totali[1] + s.punti_noi[s.mano].intero());
  s.totali[2] = static_cast<uint16_t>(s.totali[2] + s.punti_loro[s.mano].intero());
}

bool partita_finita(const GameState& s) {
  const int obiettivo = s.punti_vittoria[s.punti_partita];
  // A tie at or past the target plays on: 31 to 31 with target 31 is not over.
  return (s.totali[1] >= obiettivo || s.totali[2] >= obiettivo) && s.totali[1] != s.totali[2];
}

void risultato(GameState& s, ScenaPartita& scena) {
  using Voce = ScenaPartita::Voce;
  // The hand is closed before the sheet is drawn; the sheet only reads it.
  chiudo_mano(s);
  const bool finita = partita_finita(s);
  scena.mostro_foglio(finita);

  s.blocco_mouse = kLibero;
  s.continua = false;
  s.nuova_partita = false;

  if (!finita) {
    scena.abilito(Voce::Continua, true);
    scena.abilito(Voce::Ripeti, true);
    scena.abilito(Voce::NuovaPartita, false);
    return;
  }
  scena.abilito(Voce::NuovaPartita, true);
  scena.abilito(Voce::Chiamata, true);
  scena.abilito(Voce::Punteggio, true);
  scena.abilito(Voce::Continua, false);
  s.totali = {};
}

}  // namespace borlanda
