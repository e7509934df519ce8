// Benchmark, not a test: what one whole hand costs on the real clock, from the
// first card dealt to the last trick gathered, with a user who always plays
// the first card that may be played and never signals. The hand is the same
// on every run (a fixed seed) and sounds its card effects, so the mixer's
// thread runs through it (on SDL's dummy or disk driver without a sound card).
// Then the delay from asking for a card sound to the mixing of its first
// frame: with the device awake, and asleep (closed for silence, so the
// request opens it again).
// Usage (under a display): hand_bench [rate]
//   rate 1, 2 or 3 (Low, Middle, High; default 3), or 0: every paced pause
//   cut to one timer tick, which leaves the glides as the hand's motion.

#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/cards.h"
#include "game/deck.h"
#include "media/audio_device.h"
#include "media/sdl_library.h"
#include "table/frmGioco.h"
#include "tests/support/automatic_user.h"
#include "tests/support/sonda.h"
#include "toolkit/runtime.h"

namespace {

using namespace borlanda;
namespace fs = std::filesystem;
using Orologio = std::chrono::steady_clock;

double cpu_s(int chi) {
  rusage r{};
  getrusage(chi, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// ---- The mixer's thread, seen from /proc ------------------------------------

// SDL names its playback thread "SDLAudioP<device>".
std::vector<std::string> thread_audio() {
  std::vector<std::string> r;
  for (const auto& t : fs::directory_iterator("/proc/self/task")) {
    std::ifstream f(t.path() / "comm");
    std::string nome;
    std::getline(f, nome);
    if (nome.rfind("SDLAudioP", 0) == 0) r.push_back(t.path().filename().string());
  }
  return r;
}

struct Conti {
  double cpu_s = 0;   // on a core
  long risvegli = 0;  // voluntary switches: each sleep ends in a wake-up
};

bool leggi_conti(const std::string& tid, Conti& c) {
  const fs::path d = fs::path("/proc/self/task") / tid;
  std::ifstream ss(d / "schedstat");
  long long ns = 0;
  if (!(ss >> ns)) return false;
  c.cpu_s = ns / 1e9;
  std::ifstream st(d / "status");
  for (std::string riga; std::getline(st, riga);)
    if (riga.rfind("voluntary_ctxt_switches:", 0) == 0) c.risvegli = std::stol(riga.substr(24));
  return true;
}

// This thread's voluntary switches so far.
long risvegli_miei() {
  std::ifstream st("/proc/thread-self/status");
  for (std::string riga; std::getline(st, riga);)
    if (riga.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(riga.substr(24));
  return 0;
}

// Sums what every mixer thread did between two moments, a thread that came
// or went meanwhile included, by sampling them often.
class ContaAudio {
 public:
  void campiona() {
    for (const std::string& tid : thread_audio()) {
      Conti c;
      if (!leggi_conti(tid, c)) continue;
      auto [it, nuovo] = primi_.try_emplace(tid, partito_ ? Conti{} : c);
      (void)it;
      (void)nuovo;
      ultimi_[tid] = c;
    }
  }
  void parti() {
    primi_.clear();
    ultimi_.clear();
    partito_ = false;
    campiona();
    partito_ = true;
  }
  Conti totale() const {
    Conti t;
    for (const auto& [tid, u] : ultimi_) {
      const Conti& p = primi_.at(tid);
      t.cpu_s += u.cpu_s - p.cpu_s;
      t.risvegli += u.risvegli - p.risvegli;
    }
    return t;
  }
  size_t thread() const { return ultimi_.size(); }

 private:
  bool partito_ = false;
  std::map<std::string, Conti> primi_, ultimi_;
};

// ---- The first frame of a card sound ------------------------------------------

std::atomic<bool> g_atteso{false};
std::atomic<int64_t> g_primo_ns{0};

int64_t adesso_ns() { return Orologio::now().time_since_epoch() / std::chrono::nanoseconds(1); }

// On the mixer's thread, after each block is mixed: the first block that
// holds the requested sound.
void dopo_il_mix(void*, Uint8*, int) {
  if (g_atteso && g_primo_ns == 0 && media::sdl().Mix_Playing(-1) > 0) g_primo_ns = adesso_ns();
}

bool silenzio() { return !media::audio_aperto() || media::sdl().Mix_Playing(-1) == 0; }

// Asks for the card sound and returns the milliseconds until its first frame
// was mixed; negative when it never was.
double primo_fotogramma(Sonda& g) {
  g_primo_ns = 0;
  media::sdl().Mix_SetPostMix(&dopo_il_mix, nullptr);
  g_atteso = true;
  const int64_t t0 = adesso_ns();
  g.suona(0);
  while (g_primo_ns == 0 && adesso_ns() - t0 < 2'000'000'000)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  g_atteso = false;
  return g_primo_ns ? (g_primo_ns - t0) / 1e6 : -1;
}

struct Serie {
  std::vector<double> v;
  double mediana() const {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? -1 : s[s.size() / 2];
  }
  double massimo() const { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  const int ritmo = argc > 1 ? std::atoi(argv[1]) : 3;
  tk::Runtime rt(tk::Runtime::Orologio::Reale);
  QTemporaryDir cartella;
  // The recording beside the program, as the game has it.
  const fs::path registrazione =
      fs::path(QCoreApplication::applicationDirPath().toStdString()) / "sounds";
  std::error_code e;
  fs::copy(registrazione, fs::path(cartella.path().toStdString()) / "sounds",
           fs::copy_options::recursive, e);
  CasualeFisso caso(7);
  frmGioco::Opzioni o;
  o.runtime = &rt;
  o.cartella = cartella.path().toStdString();
  o.caso = &caso;
  frmGioco gioco(o);
  Sonda g(gioco);
  g.carica_e_mostra();
  for (int i = 0; i < 50; ++i) rt.pump();
  g.completa_tavolo();  // as the title's pause does
  g.misura_tavolo();

  GameState& s = g.prepara(g.stato());
  if (ritmo >= 1 && ritmo <= 3) {
    imposta_velocita(s, static_cast<uint8_t>(ritmo));
  } else {
    s.fattore_velocita = 1e9f;
  }
  g.prepara(g.testo()).setVisible(false);
  g.gioco_imposta();
  s.cartaro = 4;
  s.giocatore = posto_seguente(s.cartaro);
  s.primo_di_mano = s.giocatore;
  Mescola(s, caso);

  const bool con_suono = g.MMCw().aperto() && media::audio_pronto();
  ContaAudio audio;

  // The user looks at the table twenty times a second, as a timer.
  QTimer utente;
  utente.setTimerType(Qt::CoarseTimer);
  int sguardi = 0;
  QObject::connect(&utente, &QTimer::timeout, [&] {
    // Twice a second: reading /proc costs the main thread too.
    if (++sguardi % 10 == 0) audio.campiona();
    if (s.stato_lista == kListaAttesa && s.carta_giocata != 0) {
      prova::clic(g.carta(s.carta_giocata));  // no signal
    } else if (s.blocco_mouse == kLibero && s.carta_giocata == 0) {
      const uint8_t c = prova::carta_legale(s);
      if (c) prova::clic(g.carta(c));
    }
  });
  utente.start(50);

  const auto muro0 = Orologio::now();
  const double tutto0 = cpu_s(RUSAGE_SELF), mio0 = cpu_s(RUSAGE_THREAD);
  const long risvegli0 = risvegli_miei();
  audio.parti();
  g.daicarte();
  ricostruisci_mappa_seme(s);
  g.gioco();
  audio.campiona();
  const double tutto = cpu_s(RUSAGE_SELF) - tutto0, mio = cpu_s(RUSAGE_THREAD) - mio0;
  const long risvegli = risvegli_miei() - risvegli0;
  const double muro = std::chrono::duration<double>(Orologio::now() - muro0).count();
  utente.stop();
  const Conti mixer = audio.totale();

  const char* nomi[] = {"pauses cut", "Low", "Middle", "High"};
  std::printf(
      "one hand of %d cards at play rate %s: %.1f s; CPU %.3f s (user+sys), main thread %.3f s "
      "(%.1f wake-ups/s)",
      s.carte_giocate, nomi[ritmo >= 1 && ritmo <= 3 ? ritmo : 0], muro, tutto, mio,
      risvegli / muro);
  if (!con_suono) {
    std::printf("; silent (no recording or no audio driver)\n");
    return s.carte_giocate == kCarte ? 0 : 1;
  }
  std::printf("; audio thread %.3f s CPU, %.1f wake-ups/s (%zu thread(s), driver %s)", mixer.cpu_s,
              mixer.risvegli / muro, audio.thread(), media::sdl().SDL_GetCurrentAudioDriver());

  // Awake: the device open and silent; the requests fall at various points
  // of the mixer's cycle.
  constexpr int kRichieste = 15;
  Serie sveglio, addormentato;
  for (int i = 0; i < kRichieste; ++i) {
    media::audio_pronto();
    while (!silenzio()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 1733 * i % 30000));
    sveglio.v.push_back(primo_fotogramma(g));
  }
  // Asleep: the device closed for silence, its thread gone.
  media::imposta_veglia_audio(std::chrono::milliseconds(50));
  for (int i = 0; i < kRichieste / 3; ++i) {
    rt.attendi([] { return !media::audio_aperto(); }, "the device to rest");
    for (int n = 0; n < 200 && !thread_audio().empty(); ++n)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    addormentato.v.push_back(primo_fotogramma(g));
  }
  // The rare worst case: asked for just as a resting device starts closing.
  Serie chiudendo;
  for (int i = 0; i < kRichieste / 3; ++i) {
    rt.attendi([] { return !media::audio_aperto(); }, "the device to rest");
    chiudendo.v.push_back(primo_fotogramma(g));
  }
  media::imposta_veglia_audio(media::kVegliaAudio);
  std::printf(
      "; first frame of a card sound: awake median %.1f ms (max %.1f), asleep median %.1f ms "
      "(max %.1f), while closing median %.1f ms (max %.1f)\n",
      sveglio.mediana(), sveglio.massimo(), addormentato.mediana(), addormentato.massimo(),
      chiudendo.mediana(), chiudendo.massimo());
  return s.carte_giocate == kCarte ? 0 : 1;
}
