#pragma once
// A table for window tests: the real window on the virtual clock, in a program
// folder of its own, with a known deck and a scripted user. Tests reach the
// window through its probe alone.

#include <QMessageBox>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "table/frmGioco.h"
#include "tests/support/sonda.h"
#include "toolkit/runtime.h"

namespace borlanda::prova {

struct Impostazioni {
  uint64_t seme = 1;
  // Contents of config.qvs before start-up; none when empty.
  std::optional<std::string> file_impostazioni;
  std::optional<QSize> finestra;
  // Program folder to use instead of a new temporary one.
  std::optional<std::filesystem::path> cartella;
  // Copy the real sounds/ and music/ beside the program.
  bool con_suoni_e_musica = false;
  // Where the window reads each picture from; the compiled-in one when null.
  std::function<QString(const QString& risorsa)> trova_figura;
};

class Tavolo {
 public:
  explicit Tavolo(const Impostazioni& imp = {});
  ~Tavolo();

  tk::Runtime rt{tk::Runtime::Orologio::Virtuale};
  CasualeFisso caso;
  std::filesystem::path cartella;
  Sonda sonda;

  // The game state, to read and to set up.
  GameState& s() { return sonda.prepara(sonda.stato()); }
  const GameState& s() const { return sonda.stato(); }

  // Loads and shows the window (start-up up to the activation).
  void carica();
  // The activation's own measure of the table, for tests that call
  // procedures without running the match loop.
  void misura_tavolo();
  // Activates the window, which runs the match loop; returns when the
  // scripted user calls ferma() (or the script's condition holds).
  void gioca(std::function<bool()> utente);
  // Runs the match loop until `fatto` holds at a moment the program waits;
  // `utente` may act meanwhile (return true when it did something).
  void gioca_finche(std::function<bool()> fatto, std::function<bool()> utente = {});

  // A script: each step acts once its moment has come, in order; the run
  // stops after the last step. `altrimenti` may act while a step waits.
  struct Passo {
    std::function<bool()> quando;
    std::function<void()> fai;
  };
  void esegui_copione(std::vector<Passo> passi, std::function<bool()> altrimenti = {});

  // A user who plays along: draws from the deck when the dealer draw waits,
  // plays the first card of the hand that follows suit when it is his turn,
  // and gives no signal when asked. True when it did something.
  bool utente_automatico();
  // Mouse actions on the real widgets.
  void clic(const tk::Picture& p, Qt::MouseButton b = Qt::LeftButton);
  void premi(const tk::Picture& p, Qt::MouseButton b);
  void rilascia(const tk::Picture& p, Qt::MouseButton b);
  // Mouse input at a point of the window, taken the way the window system
  // hands it over: Qt finds the control under the point only when it takes
  // the event, and two presses close in time and place make a double click.
  // `dopo_ms` is the time since the previous mouse event; the first press of
  // a fresh click wants more than the double-click interval.
  void premi_in(QPoint punto, int dopo_ms, Qt::MouseButton b = Qt::LeftButton);
  void rilascia_in(QPoint punto, int dopo_ms, Qt::MouseButton b = Qt::LeftButton);
  // The window point over picture p at fractions (fx, fy) of its size.
  QPoint punto_di(const tk::Picture& p, double fx = 0.25, double fy = 0.5) const;
  // The first card of the user's hand that may be played now; 0 when none.
  uint8_t carta_legale() const;

  // Reads config.qvs as bytes; empty when missing.
  std::string leggi_impostazioni() const;
  // Saves a picture of the window into the build folder.
  void foto(const std::string& nome) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<frmGioco> finestra_;
  bool attivato_ = false;
};

// Runs `dopo` after each tick of `timer`, once its handler has run, besides
// whatever followed the clock's ticks before.
void dopo_ogni_scatto(tk::Runtime& rt, const tk::Timer& timer, std::function<void()> dopo);

// The folder that screenshots go to.
std::filesystem::path cartella_foto();

// The message box on screen now; none when no box is open.
QMessageBox* messaggio_aperto();

// Ends the run with `perche` if it is still going `secondi` from now: a guard
// against a hang, for work that takes milliseconds, so it never trips on a
// slow machine.
class Sentinella {
 public:
  Sentinella(const char* perche, unsigned secondi);
  ~Sentinella();
  Sentinella(const Sentinella&) = delete;
  Sentinella& operator=(const Sentinella&) = delete;

 private:
  struct sigaction prima_ = {};
};

// A program folder shared by a death test and its child, which runs the test
// again from its start and finds the folder its parent made. The parent
// removes it at the end.
class CartellaCondivisa {
 public:
  explicit CartellaCondivisa(const char* nome);
  ~CartellaCondivisa();
  CartellaCondivisa(const CartellaCondivisa&) = delete;
  CartellaCondivisa& operator=(const CartellaCondivisa&) = delete;
  const std::filesystem::path& percorso() const { return percorso_; }

 private:
  std::filesystem::path percorso_;
  bool creata_ = false;
};

}  // namespace borlanda::prova
