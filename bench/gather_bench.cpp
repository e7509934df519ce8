// Benchmark, not a test: one trick's gathering on the real clock, as a player
// sees it. For each of the trick's six glides it takes the time from the first
// pass to the last (paced at 250 ms a glide) and counts the distinct places
// at which the gliding card was painted; it also takes the whole gathering's
// time and CPU, the two pauses cut to one timer tick each.
// Usage (under a display): gather_bench [tricks]

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "table/frmGioco.h"
#include "table/trick_slots.h"
#include "tests/support/event_probes.h"
#include "tests/support/sonda.h"
#include "toolkit/runtime.h"

namespace {

using borlanda::frmGioco;
using borlanda::Sonda;

constexpr int kPassi = 600;
constexpr int kScivolate = 6;
const char* const kNomi[kScivolate] = {"gathered 1", "gathered 2", "winner's own",
                                       "gathered 4", "carry",      "carry, narrowing"};

double cpu_s() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

struct Scivolata {
  double ms = 0;
  int posizioni = 0;
};

struct Presa {
  Scivolata scivolate[kScivolate];
  double totale_ms = 0, cpu_ms = 0, ritardo_max_ms = 0;
};

struct Pittura {
  QWidget* w;
  int64_t us;
  QRect dove;
};

Presa una_presa(Sonda& g, tk::Runtime& rt) {
  borlanda::GameState& s = g.prepara(g.stato());
  // Denari led by seat 1; Coppe 3 and Bastoni 2 are stronger values of other
  // suits, so the winner's card (Denari 7, seat 4) is gathered third.
  s.copia_tavola = {0, 5, 13, 22, 7};
  s.carte_in_tavola = {0, 13, 22, 7, 5};
  s.giocatore = 4;
  for (uint8_t p = 1; p <= 4; ++p) {
    tk::Picture& c = g.prepara(g.carta(s.copia_tavola[p]));
    const QPointF posto = borlanda::posto_presa(s, p);
    c.move(posto.x(), posto.y());
    c.zOrder(1);
  }
  for (int i = 0; i < 20; ++i) rt.pump();

  // The pass's start: the end of its wait for its instant.
  std::vector<int64_t> passi;
  passi.reserve(kScivolate * kPassi);
  Presa m;
  rt.su_istante = [&](int64_t istante) {
    const int64_t ora = rt.adesso_us();
    passi.push_back(ora);
    m.ritardo_max_ms = std::max(m.ritardo_max_ms, (ora - istante) / 1000.0);
  };
  std::vector<Pittura> pitture;
  std::vector<std::unique_ptr<borlanda::prova::Osservatore>> spie;
  for (uint8_t p = 1; p <= 4; ++p) {
    QWidget* w = g.carta(s.copia_tavola[p]).widget();
    spie.push_back(std::make_unique<borlanda::prova::Osservatore>(w, [&, w](QEvent::Type t) {
      if (t == QEvent::Paint) pitture.push_back({w, rt.adesso_us(), w->geometry()});
    }));
  }

  const double cpu0 = cpu_s();
  const int64_t inizio = rt.adesso_us();
  g.muovo_carte_prese();
  const int64_t fine = rt.adesso_us();
  m.cpu_ms = (cpu_s() - cpu0) * 1000;
  m.totale_ms = (fine - inizio) / 1000.0;
  for (int i = 0; i < 20; ++i) rt.pump();
  rt.su_istante = nullptr;
  spie.clear();

  if (passi.size() != kScivolate * kPassi) {
    std::fprintf(stderr, "%zu paced passes, expected %d\n", passi.size(), kScivolate * kPassi);
    std::exit(1);
  }
  const uint8_t W = s.copia_tavola[s.giocatore];
  for (int k = 0; k < kScivolate; ++k) {
    const int64_t da = passi[k * kPassi], a = passi[k * kPassi + kPassi - 1];
    const int64_t dopo = k + 1 < kScivolate ? passi[(k + 1) * kPassi] : INT64_MAX;
    QWidget* w = g.carta(k < 4 ? s.carte_in_tavola[k + 1] : W).widget();
    std::set<std::pair<int, int>> posti;
    for (const Pittura& p : pitture)
      if (p.w == w && p.us >= da && p.us < dopo) posti.insert({p.dove.x(), p.dove.y()});
    m.scivolate[k] = {(a - da) / 1000.0, static_cast<int>(posti.size())};
  }
  return m;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
  frmGioco gioco(o);
  Sonda g(gioco);
  g.carica_e_mostra();
  for (int i = 0; i < 50; ++i) rt.pump();
  g.completa_tavolo();  // as the title's pause does
  g.misura_tavolo();
  // The two paced pauses are not what is measured: make them a timer tick.
  g.prepara(g.stato()).fattore_velocita = 1e9f;

  const tk::Form& f = g.form();
  std::printf("table %.0f x %.0f pixels\n", f.scaleWidth() * f.pixelPerUnitaX(),
              f.scaleHeight() * f.pixelPerUnitaY());
  std::vector<double> durate, totali, cpu;
  std::vector<double> posizioni[kScivolate];
  for (int i = 1; i <= giri; ++i) {
    const Presa m = una_presa(g, rt);
    std::printf("trick %d: glides", i);
    double somma = 0;
    for (int k = 0; k < kScivolate; ++k) {
      std::printf(" %.1f", m.scivolate[k].ms);
      somma += m.scivolate[k].ms;
      durate.push_back(m.scivolate[k].ms);
      posizioni[k].push_back(m.scivolate[k].posizioni);
    }
    std::printf(" ms (%.0f ms in all); places painted", somma);
    for (int k = 0; k < kScivolate; ++k) std::printf(" %d", m.scivolate[k].posizioni);
    std::printf("; gathering %.0f ms, CPU %.1f ms; a pass at most %.2f ms late\n", m.totale_ms,
                m.cpu_ms, m.ritardo_max_ms);
    totali.push_back(somma);
    cpu.push_back(m.cpu_ms);
  }
  const auto [mn, mx] = std::minmax_element(durate.begin(), durate.end());
  std::printf("one glide: median %.1f ms, min %.1f, max %.1f (goal 250 ms, within 15 %%)\n",
              mediana(durate), *mn, *mx);
  std::printf("one trick's six glides: median %.0f ms; CPU of a whole gathering: median %.1f ms\n",
              mediana(totali), mediana(cpu));
  std::printf("distinct places painted per glide, median (min):\n");
  for (int k = 0; k < kScivolate; ++k) {
    const auto m = std::min_element(posizioni[k].begin(), posizioni[k].end());
    std::printf("  %-17s %.0f (%.0f)\n", kNomi[k], mediana(posizioni[k]), *m);
  }
  return 0;
}
