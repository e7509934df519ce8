// Benchmark, not a test: the game as app/main.cpp starts it, on the real clock,
// with a probe for its first paint and a scripted user.
//
//   startup_bench avvio T0 [DIR]
//                              prints the milliseconds from T0 (nanoseconds
//                              of the realtime clock, taken just before the
//                              start) to the end of the first paint, and the
//                              CPU the process has used by then, and ends;
//                              in program folder DIR when given.
//   startup_bench cartella DIR makes DIR a program folder for avvio, so that
//                              making it is not timed.
//   startup_bench sveglia N    how long a card sound waits, N times each,
//                              with the audio device awake, asleep, and
//                              going to sleep at that moment: until the play
//                              call returns, and until the mixer renders
//                              the sound's first frame.
//   startup_bench attese       plays along to four waits of the game (the
//                              dealer draw, the user's turn, the signal wait,
//                              the score sheet); at each prints "wait NAME"
//                              and does nothing until a line comes on its
//                              input, so the caller can measure the game idle.
//
// The program folder is a new temporary one (unless given) holding the
// build's sounds, with Card rustle on, no music and the High play rate, and
// the deck is the tests' seeded one, so every run plays the same match.

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/clocks.h"
#include "game/random_source.h"
#include "media/audio_device.h"
#include "media/players.h"
#include "media/sdl_library.h"
#include "table/frmGioco.h"
#include "tests/support/automatic_user.h"
#include "tests/support/sonda.h"
#include "toolkit/runtime.h"

namespace {

using borlanda::frmGioco;
using borlanda::prova::Attesa;
namespace fs = std::filesystem;

constexpr int kPassoUtenteMs = 20;  // how often the user looks at the table

using borlanda::banco::adesso_ns;
using borlanda::banco::cpu_ms;

// Stops the program once the first paint of the window has reached the
// screen: the zero timer runs after the paint events and the flush.
class PrimaPittura : public QObject {
 public:
  PrimaPittura(int64_t t0, std::function<void()> alla_fine) : t0_(t0), alla_fine_(alla_fine) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && !visto_) {
      visto_ = true;
      QTimer::singleShot(0, [this] {
        std::printf("first paint after %.1f ms, cpu %.1f ms\n", (adesso_ns() - t0_) / 1e6,
                    cpu_ms());
        std::fflush(stdout);
        alla_fine_();
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  int64_t t0_;
  std::function<void()> alla_fine_;
  bool visto_ = false;
};

const char* nome(Attesa a) {
  switch (a) {
    case Attesa::Mazzo:
      return "dealer-draw";
    case Attesa::Turno:
      return "users-turn";
    case Attesa::Segnale:
      return "signal-wait";
    case Attesa::Punteggi:
      return "score-sheet";
    default:
      return "none";
  }
}

// The scripted user of the "attese" run. Each look is its own single-shot
// timer, so a click whose handler waits inside it does not stop the next look.
class Utente {
 public:
  Utente(const borlanda::Sonda& g, tk::Runtime& rt)
      : g_(g), rt_(rt), ingresso_(STDIN_FILENO, QSocketNotifier::Read) {
    ingresso_.setEnabled(false);
    QObject::connect(&ingresso_, &QSocketNotifier::activated, [this] {
      std::string riga;
      std::getline(std::cin, riga);
      ingresso_.setEnabled(false);
      if (misurate_.size() == 4) g_.menu_quit().scegli();
      guarda_fra_poco();
    });
    guarda_fra_poco();
  }

 private:
  void guarda_fra_poco() {
    QTimer::singleShot(kPassoUtenteMs, [this] { guarda(); });
  }

  void guarda() {
    const Attesa a = borlanda::prova::attesa_utente(g_, rt_);
    if (a != Attesa::Nessuna && !misurate_.count(a)) {
      // Idle from here until the caller has measured: no timer of ours runs.
      misurate_.insert(a);
      std::printf("wait %s\n", nome(a));
      std::fflush(stdout);
      ingresso_.setEnabled(true);
      return;
    }
    guarda_fra_poco();
    if (a == Attesa::Punteggi) {
      g_.menu_continue().scegli();
      return;
    }
    borlanda::prova::utente_automatico(g_, rt_);
  }

  borlanda::Sonda g_;
  tk::Runtime& rt_;
  QSocketNotifier ingresso_;
  std::set<Attesa> misurate_;
};

// The first rendered block that carries sound, on the steady clock.
std::atomic<int64_t> g_suono_ns{0};

int64_t stabile_ns() {
  return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

struct Attesa_suono {
  double chiamata_ms, suono_ms;
};

Attesa_suono un_suono(borlanda::media::WavePlayer& p) {
  g_suono_ns = 0;
  const int64_t t0 = stabile_ns();
  // What Play does first, so the probe is in place before the first block.
  borlanda::media::audio_pronto();
  borlanda::media::sdl().Mix_SetPostMix(
      [](void*, Uint8* flusso, int lunghezza) {
        if (g_suono_ns != 0) return;
        for (int i = 0; i < lunghezza; ++i)
          if (flusso[i] != 0) {
            g_suono_ns = stabile_ns();
            return;
          }
      },
      nullptr);
  p.Play(0, 160);
  const int64_t t1 = stabile_ns();
  while (g_suono_ns == 0 && stabile_ns() - t0 < 1000000000) usleep(200);
  // Not rendered within a second: counted as that second.
  const int64_t suono = g_suono_ns != 0 ? g_suono_ns.load() : stabile_ns();
  return {(t1 - t0) / 1e6, (suono - t0) / 1e6};
}

int sveglia(int volte, tk::Runtime& rt, const fs::path& programma) {
  namespace media = borlanda::media;
  media::WavePlayer p;
  if (!p.Open(programma / "sounds" / "complessivo.wav")) return 1;
  // The end of a sound reaches the window's thread as an event.
  auto finche = [&rt](const std::function<bool()>& fatto) {
    while (!fatto()) {
      rt.pump();
      usleep(500);
    }
  };
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
  };
  const Caso casi[] = {
      {"awake",
       [&] {
         media::audio_pronto();
         finche([] { return !media::audio_in_uso(); });
       }},
      {"asleep",
       [&] {
         finche([] { return !media::audio_aperto(); });
         usleep(200000);  // the close is over
       }},
      // The device began to close as the sound was asked for.
      {"going to sleep", [&] { finche([] { return !media::audio_aperto(); }); }},
  };
  for (const Caso& c : casi) {
    media::imposta_veglia_audio(
        std::chrono::milliseconds(c.nome[0] == 'a' && c.nome[1] == 'w' ? 60000 : 0));
    std::vector<double> chiamata, suono;
    for (int i = 0; i < volte; ++i) {
      c.prepara();
      const Attesa_suono a = un_suono(p);
      chiamata.push_back(a.chiamata_ms);
      suono.push_back(a.suono_ms);
      finche([] { return !media::audio_in_uso(); });
    }
    auto mediana_e_massimo = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return std::pair(v[v.size() / 2], v.back());
    };
    const auto [cm, cx] = mediana_e_massimo(chiamata);
    const auto [sm, sx] = mediana_e_massimo(suono);
    std::printf(
        "%-15s play returns after %6.2f ms (max %6.2f), first frame rendered after %6.2f ms (max "
        "%6.2f)\n",
        c.nome, cm, cx, sm, sx);
  }
  return 0;
}

// The build's sounds, Card rustle on, no music, the High play rate.
void prepara_cartella(const fs::path& programma) {
  fs::create_directories(programma);
  const fs::path suoni = fs::path(BORLANDA_BINARY_DIR) / "sounds";
  if (fs::exists(suoni))
    fs::copy(suoni, programma / "sounds",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream(programma / "config.qvs", std::ios::binary)
      << " 3 \r\nYou\r\nRight\r\nPartner\r\nLeft\r\n 1 \r\n 0 \r\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo != "attese" &&
      !((modo == "avvio" || modo == "sveglia" || modo == "cartella") && argc > 2)) {
    std::fprintf(stderr,
                 "usage: startup_bench avvio T0_NS [DIR] | startup_bench cartella DIR | "
                 "startup_bench sveglia N | startup_bench attese\n");
    return 2;
  }
  if (modo == "cartella") {
    prepara_cartella(argv[2]);
    return 0;
  }
  QApplication app(argc, argv);
  tk::Runtime rt(tk::Runtime::Orologio::Reale);
  // Message boxes are pressed at once.
  rt.su_messaggio = [](const std::string&, const std::string&) {};

  std::optional<QTemporaryDir> temporanea;
  fs::path programma;
  if (modo == "avvio" && argc > 3) {
    programma = argv[3];
  } else {
    temporanea.emplace();
    programma = temporanea->path().toStdString();
    prepara_cartella(programma);
  }
  auto togli = [&temporanea] {
    if (temporanea) temporanea->remove();
  };
  rt.alla_fine(togli);

  if (modo == "sveglia") {
    const int esito = sveglia(std::max(1, std::atoi(argv[2])), rt, programma);
    rt.fine();
    return esito;
  }

  borlanda::CasualeFisso caso(1);
  frmGioco::Opzioni opzioni;
  opzioni.runtime = &rt;
  opzioni.cartella = programma;
  opzioni.caso = &caso;
  frmGioco gioco(opzioni);

  PrimaPittura prima(modo == "avvio" ? std::strtoll(argv[2], nullptr, 10) : 0, togli);
  std::unique_ptr<Utente> utente;
  if (modo == "avvio") {
    app.installEventFilter(&prima);
  } else {
    utente = std::make_unique<Utente>(borlanda::Sonda(gioco), rt);
  }
  gioco.avvia();
}
