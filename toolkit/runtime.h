#pragma once
// The event pump, the waits, the clock behind every timer, modal message boxes
// and the end of the program.
//
// Every wait of the game is "process what is pending, then test a field". The
// game runs on a real clock; tests run it on a virtual clock, where time jumps
// to the next timer deadline whenever the program waits with nothing to do, so
// a whole match plays in seconds and in the same order as in real time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QTimer;

namespace tk {

class Timer;
class Fotogrammi;
class SoloLaScatola;

// A screen frame: the finest step of time the layer shows.
inline constexpr int kFotogrammaMs = 16;
inline constexpr int64_t kFotogrammaUs = kFotogrammaMs * int64_t{1000};

// Thrown out of a wait at the outermost level when a test asks the program to
// stop; never thrown through Qt's event dispatch.
struct Fermata {};

class Runtime {
 public:
  enum class Orologio { Reale, Virtuale };

  explicit Runtime(Orologio orologio);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& corrente();

  Orologio orologio() const { return orologio_; }
  bool virtuale() const { return orologio_ == Orologio::Virtuale; }

  // Time since the runtime began (virtual or real).
  int64_t adesso_us() const;
  int64_t adesso_ms() const { return adesso_us() / 1000; }

  // Processes every pending event and returns; never blocks.
  void pump();

  // Processes events until `condizione` holds, blocking between tests until
  // the next event arrives. `cosa` names the wait for a stuck report.
  void attendi(const std::function<bool()>& condizione, const char* cosa);

  // Processes events until the clock reaches `istante_us`, blocking between
  // them. The windows are painted at most once a frame meanwhile, so a
  // motion paced by such waits shows all its steps inside one frame with one
  // paint; and the steps inside one frame share one round of event
  // processing: an instant that comes within a frame of the last round
  // processes nothing of its own, also when it has passed, so what is
  // pending waits at most a frame. A timer's tick on the way gets its round
  // at once. The virtual clock moves straight to the instant, ticking on the
  // way, in order, every timer due before it. The real clock meets the
  // instants that fall within a frame of the last one met together, when
  // that frame is up: the steps in between would not be seen sooner.
  void attendi_fino(int64_t istante_us);
  // True inside such a wait while no handler runs.
  bool in_ritmo() const { return in_ritmo_; }

  // Runs an event handler: tracks how deeply handlers nest inside waits.
  void esegui_gestore(const std::function<void()>& gestore);
  int profondita() const { return profondita_; }

  // A modal box with one OK button; "Borlanda" when no title is given.
  // Lone CR and CR LF separators show as line breaks. Returns 1.
  // Modal to the player: the other windows take no input while it is open,
  // except the window's close and the ways out, which end the program from
  // behind it.
  int messaggio(const std::string& testo, const std::string& titolo = "Borlanda");
  // A menu action that ends the program: no message box holds it back.
  void via_d_uscita(QAction* azione);

  // Ends the program at once from any depth: runs the closing hooks, then exits.
  [[noreturn]] void fine();
  void alla_fine(std::function<void()> chiusura);

  // Test hooks (virtual clock).
  // Called when the program waits and nothing is pending, before time moves
  // on; returns true when it did something (a click, a menu choice).
  std::function<bool()> utente;
  // Called when a message box opens; by default a virtual run records the
  // text and presses OK.
  std::function<void(const std::string& titolo, const std::string& testo)> su_messaggio;
  // Called when the program waits with only background timers armed and the
  // scripted user does nothing: it would wait for ever.
  std::function<void(const std::string& cosa)> su_blocco;
  // Asks the program to leave its outermost wait (throws Fermata there).
  void ferma() { fermata_richiesta_ = true; }
  // True while a timer other than a background one is armed, or the program
  // waits for an instant: it is pacing itself, not waiting for the user.
  bool timer_in_corso() const;
  // Called, on either clock, each time a wait for an instant ends, with the
  // instant: the benchmarks time the paced steps with it.
  std::function<void(int64_t istante_us)> su_istante;
  // Called, on either clock, after each tick of a timer once its handler has
  // run: tests follow the paced pauses and the steps of a motion with it.
  std::function<void(const Timer& timer)> su_scatto;
  // Messages shown so far, oldest first.
  const std::vector<std::string>& messaggi() const { return messaggi_; }

  // Timers register themselves.
  void registra(Timer* t);
  void rimuovi(Timer* t);

 private:
  bool passo_virtuale(const char* cosa);
  // Moves the virtual clock towards the instant: the scripted user acts, or
  // the next timer due by then ticks, or time moves to the instant. True
  // when something happened that wants a round of event processing.
  bool avanza_verso(int64_t istante_us);
  Timer* prossimo_timer() const;
  bool timer_armato() const;
  // One pass of event processing; with `attende`, blocks until an event
  // comes when none is pending. The other ways in (pump, attendi, handlers,
  // boxes) first send the paints held back by a wait for an instant.
  void elabora(bool attende);
  void controlla_fermata();

  Orologio orologio_;
  int64_t virtuale_us_ = 0;
  int64_t inizio_reale_us_ = 0;
  int profondita_ = 0;
  // The innermost wait is a wait for an instant, with no handler running.
  bool in_ritmo_ = false;
  std::unique_ptr<Fotogrammi> fotogrammi_;
  std::unique_ptr<QTimer> sveglia_;
  int64_t ultimo_istante_us_ = INT64_MIN / 2;  // when a wait for an instant last ended
  int64_t ultimo_giro_us_ = INT64_MIN / 2;     // when events were last processed
  bool fermata_richiesta_ = false;
  std::vector<Timer*> timer_;
  std::vector<std::function<void()>> chiusure_;
  std::vector<std::string> messaggi_;
  // Keeps the player's input to the open message boxes.
  std::unique_ptr<SoloLaScatola> solo_la_scatola_;
  Runtime* precedente_ = nullptr;
};

}  // namespace tk
