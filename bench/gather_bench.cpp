// Benchmark, not a test: one trick's gathering on the real clock. Prints, per
// run, the time of the 3600 untimed glide passes, how many of them painted a
// card, and how many moved a visible card by at least a pixel (a move of less
// than a pixel leaves the screen as it was).
// Usage (under a display): gather_bench [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "support/event_probes.h"
#include "table/frmGioco.h"
#include "table/toolkit/runtime.h"
#include "table/trick_slots.h"

namespace {

using borlanda::frmGioco;

struct Misura {
  int passi = 0, dipinti = 0, mossi = 0;
  double ms = 0;
};

Misura una_presa(frmGioco& g, tk::Runtime& rt) {
  borlanda::GameState& s = g.s;
  // Denari led by seat 1; Coppe 3 and Bastoni 2 are stronger values of other
  // suits, so the winner's card (Denari 7, seat 4) is gathered third.
  s.copia_tavola = {0, 5, 13, 22, 7};
  s.carte_in_tavola = {0, 13, 22, 7, 5};
  s.giocatore = 4;
  for (uint8_t p = 1; p <= 4; ++p) {
    tk::Picture& c = g.carta[s.copia_tavola[p]];
    const QPointF posto = borlanda::posto_presa(s, p);
    c.move(posto.x(), posto.y());
    c.zOrder(1);
  }
  rt.pump();

  Misura m;
  std::vector<QWidget*> widget;
  for (uint8_t p = 1; p <= 4; ++p) widget.push_back(g.carta[s.copia_tavola[p]].widget());
  bool dipinto = false;
  std::vector<std::unique_ptr<borlanda::prova::Osservatore>> spie;
  for (QWidget* w : widget)
    spie.push_back(std::make_unique<borlanda::prova::Osservatore>(
        w, [&](QEvent::Type t) { dipinto = dipinto || t == QEvent::Paint; }));

  // Each pass begins with this count: the cards' places since the previous
  // pass are the moves of the pass that just ended; the paints that follow,
  // in this same pass, are what the screen shows of them. A glide pass is a
  // pass outside the two paced pauses.
  std::vector<QRect> prima;
  for (QWidget* w : widget) prima.push_back(w->geometry());
  QElapsedTimer orologio;
  orologio.start();
  qint64 ultimo = 0;
  bool in_scivolata = false, attende_pittura = false, chiusura = false, finito = false;
  borlanda::prova::ContaPassi passi;
  passi.a_ogni_passo = [&](int) {
    if (finito) return;
    const qint64 ora = orologio.nsecsElapsed();
    if (attende_pittura && dipinto) ++m.dipinti;
    attende_pittura = false;
    if (in_scivolata) {
      m.ms += (ora - ultimo) / 1e6;
      for (size_t i = 0; i < widget.size(); ++i) {
        QWidget* w = widget[i];
        const bool visibile = w->width() > 0 && w->parentWidget()->rect().intersects(w->geometry());
        if (w->geometry() != prima[i] && visibile) attende_pittura = true;
      }
      if (attende_pittura) ++m.mossi;
    }
    for (size_t i = 0; i < widget.size(); ++i) prima[i] = widget[i]->geometry();
    dipinto = false;
    if (chiusura) {
      finito = !attende_pittura;
      in_scivolata = false;
      return;
    }
    in_scivolata = !g.Timer1->enabled();
    if (in_scivolata) ++m.passi;
    ultimo = ora;
  };
  g.muovo_carte_prese();
  // The last pass's moves are seen, then painted, in the passes after it.
  chiusura = true;
  while (!finito) rt.pump();
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  tk::Runtime rt(tk::Runtime::Orologio::Reale);
  QTemporaryDir cartella;
  frmGioco::Opzioni o;
  o.runtime = &rt;
  o.cartella = cartella.path().toStdString();
  frmGioco g(o);
  g.carica_e_mostra();
  for (int i = 0; i < 50; ++i) rt.pump();

  borlanda::GameState& s = g.s;
  s.centro_x = static_cast<float>(g.form.scaleWidth() / 2);
  s.centro_y = static_cast<float>(g.form.scaleHeight() / 2);
  s.larg_carta = static_cast<float>(g.carta[0].width());
  s.alt_carta = static_cast<float>(g.carta[0].height());
  // The two paced pauses are not what is measured: make them a timer tick.
  s.fattore_velocita = 1e9f;

  std::printf("table %.0f x %.0f pixels\n", g.form.scaleWidth() * g.form.pixelPerUnitaX(),
              g.form.scaleHeight() * g.form.pixelPerUnitaY());
  double somma = 0;
  for (int i = 1; i <= giri; ++i) {
    const Misura m = una_presa(g, rt);
    somma += m.ms;
    std::printf(
        "run %d: %d glide passes in %.1f ms (%.1f us a pass); %d painted a card, %d moved a "
        "visible card by a pixel or more\n",
        i, m.passi, m.ms, 1000 * m.ms / m.passi, m.dipinti, m.mossi);
  }
  std::printf("mean: %.1f ms for one trick's gathering\n", somma / giri);
  return 0;
}
