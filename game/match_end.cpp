#include "match_end.h"

namespace borlanda {
namespace {

constexpr Punti kPuntoUltimaPresa = Punti::interi(1);

}  // namespace

void chiudo_mano(GameState& s) {
  if (s.giocatore % 2 == 0)
    s.punti_loro[s.mano] += kPuntoUltimaPresa;
  else
    s.punti_noi[s.mano] += kPuntoUltimaPresa;

  s.punti_prese[1].tronca();
  s.punti_prese[2].tronca();
  s.punti_loro[s.mano].tronca();
  s.punti_noi[s.mano].tronca();

  s.totali[1] = static_cast<uint16_t>(s.totali[1] + s.punti_noi[s.mano].intero());
  s.totali[2] = static_cast<uint16_t>(s.totali[2] + s.punti_loro[s.mano].intero());
}

bool partita_finita(const GameState& s) {
  const int obiettivo = s.punti_vittoria[s.punti_partita];
  return (s.totali[1] >= obiettivo || s.totali[2] >= obiettivo) && s.totali[1] != s.totali[2];
}

}  // namespace borlanda
