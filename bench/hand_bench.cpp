// Benchmark, not a test: the CPU one whole hand costs on the real clock, from
// the first card dealt to the last trick gathered, with a user who always
// plays the first card that may be played and never signals. The hand is
// the same on every run (a fixed seed).
// Usage (under a display): hand_bench [rate]
//   rate 1, 2 or 3 (Low, Middle, High; default 3), or 0: every paced pause
//   cut to one timer tick, which leaves the glides as the hand's motion.

#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/cards.h"
#include "game/deck.h"
#include "table/frmGioco.h"
#include "table/toolkit/runtime.h"
#include "tests/support/automatic_user.h"

namespace {

using namespace borlanda;

double cpu_s(int chi) {
  rusage r{};
  getrusage(chi, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  const int ritmo = argc > 1 ? std::atoi(argv[1]) : 3;
  tk::Runtime rt(tk::Runtime::Orologio::Reale);
  QTemporaryDir cartella;
  CasualeFisso caso(7);
  frmGioco::Opzioni o;
  o.runtime = &rt;
  o.cartella = cartella.path().toStdString();
  o.caso = &caso;
  frmGioco g(o);
  g.carica_e_mostra();
  for (int i = 0; i < 50; ++i) rt.pump();
  g.completa_tavolo();  // as the title's pause does

  GameState& s = g.s;
  s.centro_x = static_cast<float>(g.form.scaleWidth() / 2);
  s.centro_y = static_cast<float>(g.form.scaleHeight() / 2);
  s.larg_carta = static_cast<float>(g.carta[0].width());
  s.alt_carta = static_cast<float>(g.carta[0].height());
  if (ritmo >= 1 && ritmo <= 3) {
    imposta_velocita(s, static_cast<uint8_t>(ritmo));
  } else {
    s.fattore_velocita = 1e9f;
  }
  g.testo->setVisible(false);
  g.gioco_imposta();
  s.cartaro = 4;
  s.giocatore = posto_seguente(s.cartaro);
  s.primo_di_mano = s.giocatore;
  Mescola(s, caso);

  // The user looks at the table twenty times a second, as a timer.
  QTimer utente;
  utente.setTimerType(Qt::CoarseTimer);
  QObject::connect(&utente, &QTimer::timeout, [&] {
    if (s.stato_lista == kListaAttesa && s.carta_giocata != 0) {
      prova::clic(g.carta[s.carta_giocata]);  // no signal
    } else if (s.blocco_mouse == kLibero && s.carta_giocata == 0) {
      const uint8_t c = prova::carta_legale(s);
      if (c) prova::clic(g.carta[c]);
    }
  });
  utente.start(50);

  const auto muro0 = std::chrono::steady_clock::now();
  const double tutto0 = cpu_s(RUSAGE_SELF), mio0 = cpu_s(RUSAGE_THREAD);
  g.daicarte();
  ricostruisci_mappa_seme(s);
  g.gioco();
  const double tutto = cpu_s(RUSAGE_SELF) - tutto0, mio = cpu_s(RUSAGE_THREAD) - mio0;
  const double muro =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - muro0).count();
  const char* nomi[] = {"pauses cut", "Low", "Middle", "High"};
  std::printf(
      "one hand of %d cards at play rate %s: %.1f s; CPU %.3f s (user+sys), main thread %.3f s\n",
      s.carte_giocate, nomi[ritmo >= 1 && ritmo <= 3 ? ritmo : 0], muro, tutto, mio);
  return s.carte_giocate == kCarte ? 0 : 1;
}
