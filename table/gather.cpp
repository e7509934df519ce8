// A completed trick cleared off the table: the four cards glide into the
// winner's trick slot, then the winner's card is carried off towards the
// winner's side, narrowing to nothing, and put away.

#include <QPointF>
#include <cmath>

#include "table/frmGioco.h"
#include "table/trick_slots.h"

namespace borlanda {

namespace {
constexpr int kPassiScivolata = 600;
constexpr int64_t kDurataScivolataUs = 250'000;
// A quarter turn as the game writes it, not the exact one.
constexpr double kQuartoDiGiro = 1.570796;
constexpr double kPrimoTrasporto = 2;  // card widths from the centre
constexpr double kSecondoTrasporto = 3;
constexpr double kPausaPresa = 1.0;

// Paced by the window's clock, so the eye can follow it on any machine: pass k
// comes k/600 of the glide's time after its start, processes the window's
// events, then moves; the passes inside one frame share its paint. The last
// move stops 1/600 short of the target.
template <class DopoMossa>
void scivola(tk::Runtime& rt, tk::Picture& c, QPointF da, QPointF a, DopoMossa dopo) {
  const int64_t inizio = rt.adesso_us();
  for (int k = 0; k < kPassiScivolata; ++k) {
    rt.attendi_fino(inizio + kDurataScivolataUs * k / kPassiScivolata);
    const double f = static_cast<double>(k) / kPassiScivolata;
    c.move(da.x() + (a.x() - da.x()) * f, da.y() + (a.y() - da.y()) * f);
    dopo(k + 1);
  }
}

void scivola(tk::Runtime& rt, tk::Picture& c, QPointF da, QPointF a) {
  scivola(rt, c, da, a, [](int) {});
}
}  // namespace

void frmGioco::muovo_carte_prese() {
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta;
  const uint8_t W = s.copia_tavola[s.giocatore];
  tk::Picture& vincente = carta[W];

  Text2->zOrder(0);
  ritardo(kPausaPresa);
  const QPointF G = posto_presa(s, s.giocatore);
  if (Text2->visible())
    rt.attendi([this] { return !Text2->visible(); }, "the rules panel to close");

  vincente.zOrder(0);
  for (int i = 1; i <= kGiocatori; ++i) {
    const uint8_t c = s.carte_in_tavola[i];
    tk::Picture& presa = carta[c];
    scivola(rt, presa, QPointF(presa.left(), presa.top()), G);
    if (c != W) presa.move(kParcheggioPresa, kParcheggioPresa);
  }

  ritardo(kPausaPresa);
  const double a = s.giocatore * kQuartoDiGiro;
  const QPointF P2(cx - kPrimoTrasporto * w * std::cos(a), cy + kPrimoTrasporto * w * std::sin(a));
  const QPointF P3(cx - kSecondoTrasporto * w * std::cos(a),
                   cy + kSecondoTrasporto * w * std::sin(a));
  scivola(rt, vincente, QPointF(vincente.left(), vincente.top()), P2);
  // The template holds the picture meanwhile: the very same image, not a copy.
  scivola(rt, vincente, P2, P3, [&](int n) {
    carta[0].setPicture(vincente.picture());
    vincente.setWidth(vincente.width() * (kPassiScivolata - n) / kPassiScivolata);
  });

  vincente.setWidth(w);
  vincente.move(kParcheggioPresa, kParcheggioPresa);
  vincente.setPicture(carta[0].picture());
}

}  // namespace borlanda
