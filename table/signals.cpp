// The play signals performed on the card just put down: Busso knocks twice,
// Volo flies towards the centre, Striscio creeps to the right. Two timers move
// the card, by steps of passo_carta.

#include <cmath>

#include "game/legality.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr float kPassoLento = 0.1f;  // Busso and Striscio, 3 steps a tick
constexpr double kBussoAvanti = 0.2;
constexpr double kRitardoTraColpi = 0.25;
constexpr double kStriscioCorsa = 10;

constexpr float kPassoVolo = 1;
constexpr double kVoloVerticale = 40;
constexpr double kVoloLaterale = 30;
constexpr int kIntervalloVoloLateraleMs = 4;
constexpr int kIntervalloNormaleMs = 1;

constexpr double kPausaFinale = 1.0;
}  // namespace

// Each tick moves the card sideways 3 * passo_carta, or 4 * passo_carta during a Volo. For
// example, a sideways Volo with a step of 1 moves 4 per tick and passes 30 after 8 ticks.
void frmGioco::EOcarta_Timer() {
  tk::Picture& c = carta[s.carta_giocata];
  if (s.segnale[s.giocatore] == kVolo) c.setLeft(c.left() + passo_carta);
  c.setLeft(c.left() + 3 * passo_carta);
}

// With passo_carta at -1, the card rises 3 per tick and passes the 40 of a Volo after 14 ticks.
void frmGioco::NScarta_Timer() {
  tk::Picture& c = carta[s.carta_giocata];
  c.setTop(c.top() + 3 * passo_carta);
}

void frmGioco::busso() {
  // When the signal is not shown, there is no sound, no motion and no final pause.
  if (!segnale_mostrato(s, kBusso)) return;
  tk::Picture& c = carta[s.carta_giocata];
  const double L0 = c.left();
  suona(kSuonoBusso);
  EOcarta->setEnabled(true);
  passo_carta = kPassoLento;
  // At 0.3 per tick, a single tick already passes the 0.2 forward.
  rt.attendi([&] { return !(c.left() - L0 < kBussoAvanti); }, "the first knock of a Busso");
  // The timer keeps running: the card goes on creeping right during the pause.
  ritardo(kRitardoTraColpi);
  suona(kSuonoBusso);
  passo_carta = -kPassoLento;
  // The card steps back 0.3 per tick until it is at or left of L0, so it can end slightly left of
  // where it started.
  rt.attendi([&] { return !(c.left() - L0 > 0); }, "the second knock of a Busso");
  EOcarta->setEnabled(false);
  ritardo(kPausaFinale);
}

void frmGioco::liscio() {
  if (!segnale_mostrato(s, kVolo)) return;
  tk::Picture& c = carta[s.carta_giocata];
  const double L0 = c.left(), T0 = c.top();
  switch (s.giocatore) {
    case 1:
      suona(kSuonoVolo);
      NScarta->setEnabled(true);
      passo_carta = -kPassoVolo;
      rt.attendi([&] { return !(T0 - c.top() < kVoloVerticale); }, "a Volo upwards");
      NScarta->setEnabled(false);
      break;
    case 3:
      suona(kSuonoVolo);
      NScarta->setEnabled(true);
      passo_carta = kPassoVolo;
      rt.attendi([&] { return !(c.top() - T0 < kVoloVerticale); }, "a Volo downwards");
      NScarta->setEnabled(false);
      break;
    case 2:
    case 4:
      suona(kSuonoVolo);
      EOcarta->setInterval(kIntervalloVoloLateraleMs);
      EOcarta->setEnabled(true);
      passo_carta = s.giocatore == 2 ? -kPassoVolo : kPassoVolo;
      // fabs lets the single test cover seat 2 flying left and seat 4 flying right.
      rt.attendi([&] { return !(std::fabs(c.left() - L0) < kVoloLaterale); }, "a Volo sideways");
      EOcarta->setEnabled(false);
      break;
  }
  EOcarta->setInterval(kIntervalloNormaleMs);
  ritardo(kPausaFinale);
}

void frmGioco::striscio() {
  if (!segnale_mostrato(s, kStriscio)) return;
  tk::Picture& c = carta[s.carta_giocata];
  const double L0 = c.left();
  suona(kSuonoStriscio);
  EOcarta->setEnabled(true);
  passo_carta = kPassoLento;
  // At 0.3 per tick, the card takes about 34 ticks to cover the 10 units.
  rt.attendi([&] { return !(c.left() - L0 < kStriscioCorsa); }, "a Striscio");
  EOcarta->setEnabled(false);
  ritardo(kPausaFinale);
}

}  // namespace borlanda
