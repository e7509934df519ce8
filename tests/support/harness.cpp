/*
 * Runs the real game window under test control. Tavolo prepares a program folder, either the one
 * given or a temporary one it owns, and adds optional settings and media. It turns any block the
 * runtime reports into a test failure, then builds frmGioco on its own runtime and random source.
 * After carica, gioca and its wrappers put a user callback on the runtime and take a tk::Fermata
 * leaving the match loop as the way out. Sentinella bounds a run with SIGALRM, and
 * CartellaCondivisa shares a folder with death-test children through an environment variable.
 */
#include "harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>
#include <QtTest/QTest>
#include <cstring>
#include <fstream>
#include <sstream>

#include "automatic_user.h"

namespace borlanda::prova {

namespace fs = std::filesystem;

// The hook keeps the handler set before and calls it first, then runs `dopo` only for this timer's
// tick, matched by address; `timer` must outlive the hook.
void dopo_ogni_scatto(tk::Runtime& rt, const tk::Timer& timer, std::function<void()> dopo) {
  rt.su_scatto = [prima = std::move(rt.su_scatto), &timer,
                  dopo = std::move(dopo)](const tk::Timer& scattato) {
    if (prima) prima(scattato);
    if (&scattato == &timer) dopo();
  };
}

fs::path cartella_foto() {
  const fs::path p = fs::path(BORLANDA_BINARY_DIR) / "screenshots";
  fs::create_directories(p);
  return p;
}

QMessageBox* messaggio_aperto() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

namespace {
// A global because the alarm handler is a captureless lambda: it can only write out what this
// holds.
const char* g_perche_sentinella = "";
}  // namespace

Sentinella::Sentinella(const char* perche, unsigned secondi) {
  g_perche_sentinella = perche;
  struct sigaction scaduta = {};
  // Only write and _exit, both usable in a signal handler; the run ends with status 1 and no
  // destructors.
  scaduta.sa_handler = [](int) {
    (void)!write(STDERR_FILENO, g_perche_sentinella, std::strlen(g_perche_sentinella));
    _exit(1);
  };
  sigaction(SIGALRM, &scaduta, &prima_);
  alarm(secondi);
}

Sentinella::~Sentinella() {
  // The alarm is cancelled before the old handler comes back, so a late one cannot reach it.
  alarm(0);
  sigaction(SIGALRM, &prima_, nullptr);
}

namespace {
constexpr const char* kVariabileCartella = "BORLANDA_SHARED_DIR";
}

CartellaCondivisa::CartellaCondivisa(const char* nome) {
  // In a death test's child the parent's variable is already set: the child takes that folder and,
  // with creata_ false, never removes it.
  if (const char* d = std::getenv(kVariabileCartella)) {
    percorso_ = d;
    return;
  }
  percorso_ = fs::temp_directory_path() /
              (std::string("borlanda-") + nome + "-" + std::to_string(getpid()));
  fs::create_directories(percorso_);
  setenv(kVariabileCartella, percorso_.c_str(), 1);
  creata_ = true;
}

CartellaCondivisa::~CartellaCondivisa() {
  if (!creata_) return;
  unsetenv(kVariabileCartella);
  std::error_code e;
  fs::remove_all(percorso_, e);
}

Tavolo::Tavolo(const Impostazioni& imp) : caso(imp.seme) {
  if (imp.cartella) {
    cartella = *imp.cartella;
  } else {
    // dir_ keeps the temporary folder for the table's lifetime; QTemporaryDir removes it when
    // destroyed.
    dir_ = std::make_unique<QTemporaryDir>();
    cartella = dir_->path().toStdString();
  }
  if (imp.file_impostazioni) {
    std::ofstream f(cartella / "config.qvs", std::ios::binary);
    f << *imp.file_impostazioni;
  }
  if (imp.con_suoni_e_musica) {
    for (const char* sotto : {"sounds", "music"}) {
      const fs::path da = fs::path(BORLANDA_BINARY_DIR) / sotto;
      if (fs::exists(da)) fs::copy(da, cartella / sotto, fs::copy_options::recursive);
    }
  }
  // A block reported by the runtime fails the test and stops the match loop, instead of leaving it
  // waiting.
  rt.su_blocco = [this](const std::string& motivo) {
    ADD_FAILURE() << motivo;
    rt.ferma();
  };
  frmGioco::Opzioni o;
  o.runtime = &rt;
  o.cartella = cartella;
  o.caso = &caso;
  o.finestra_iniziale = imp.finestra;
  o.trova_figura = imp.trova_figura;
  finestra_ = std::make_unique<frmGioco>(o);
  sonda = Sonda(*finestra_);
}

// The window goes first, while rt, caso and the folder it was given still exist.
Tavolo::~Tavolo() { finestra_.reset(); }

void Tavolo::carica() {
  sonda.carica_e_mostra();
  // The server's expose of the new window paints it outside the paced frames;
  // on a busy machine it can come late, in the middle of a test's first glide.
  // Take it here, before any test looks at the paints.
  QWindow* finestra = sonda.form().window()->windowHandle();
  if (!QTest::qWaitForWindowExposed(finestra)) ADD_FAILURE() << "the table was never exposed";
  QCoreApplication::processEvents();
}

void Tavolo::misura_tavolo() { sonda.misura_tavolo(); }

void Tavolo::gioca(std::function<bool()> utente) {
  // The runtime calls this back while the game waits; it is cleared on the way out so it cannot
  // run after its captures are gone.
  rt.utente = std::move(utente);
  try {
    if (!attivato_) {
      attivato_ = true;
      sonda.attiva();
    }
    ADD_FAILURE() << "the match loop returned";
  } catch (const tk::Fermata&) {
  }
  rt.utente = nullptr;
}

void Tavolo::gioca_finche(std::function<bool()> fatto, std::function<bool()> utente) {
  gioca([this, fatto = std::move(fatto), utente = std::move(utente)] {
    // `fatto` is tested before the user acts, so the run stops at the first wait where it holds.
    if (fatto()) {
      rt.ferma();
      return true;
    }
    return utente ? utente() : false;
  });
}

void Tavolo::esegui_copione(std::vector<Passo> passi, std::function<bool()> altrimenti) {
  size_t prossimo = 0;
  gioca([&] {
    if (prossimo == passi.size()) {
      rt.ferma();
      return true;
    }
    if (passi[prossimo].quando()) {
      // Counted before acting: the action may open a wait that calls back here.
      passi[prossimo++].fai();
      return true;
    }
    return altrimenti ? altrimenti() : false;
  });
  // A run that stopped early, for instance because of a reported block, names the step it never
  // reached.
  EXPECT_EQ(prossimo, passi.size()) << "the script stopped at step " << prossimo;
}

void Tavolo::clic(const tk::Picture& p, Qt::MouseButton b) { prova::clic(p, b); }

void Tavolo::premi(const tk::Picture& p, Qt::MouseButton b) {
  QTest::mousePress(p.widget(), b, Qt::NoModifier, p.widget()->rect().center());
}

void Tavolo::rilascia(const tk::Picture& p, Qt::MouseButton b) {
  QTest::mouseRelease(p.widget(), b, Qt::NoModifier, p.widget()->rect().center());
}

void Tavolo::premi_in(QPoint punto, int dopo_ms, Qt::MouseButton b) {
  QTest::mousePress(sonda.form().window()->windowHandle(), b, Qt::NoModifier, punto, dopo_ms);
}

void Tavolo::rilascia_in(QPoint punto, int dopo_ms, Qt::MouseButton b) {
  QTest::mouseRelease(sonda.form().window()->windowHandle(), b, Qt::NoModifier, punto, dopo_ms);
  // QTest moves its clock on after a release so that no double click forms;
  // here the caller's times decide, as a real user's do.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
}

QPoint Tavolo::punto_di(const tk::Picture& p, double fx, double fy) const {
  const QWidget* w = p.widget();
  // With the default fractions, a 96 × 153 picture gives the local point (24, 76), which is mapped
  // through global coordinates into the window's.
  const QPoint locale(static_cast<int>(w->width() * fx), static_cast<int>(w->height() * fy));
  return sonda.form().window()->mapFromGlobal(w->mapToGlobal(locale));
}

uint8_t Tavolo::carta_legale() const { return prova::carta_legale(sonda.stato()); }

bool Tavolo::utente_automatico() { return prova::utente_automatico(sonda, rt); }

std::string Tavolo::leggi_impostazioni() const {
  std::ifstream f(cartella / "config.qvs", std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

void Tavolo::foto(const std::string& nome) const {
  sonda.form().window()->grab().save(
      QString::fromStdString((cartella_foto() / (nome + ".png")).string()));
}

}  // namespace borlanda::prova
