#include "runtime.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "frames.h"
#include "timer.h"

namespace tk {
namespace {

Runtime* g_corrente = nullptr;

int64_t orologio_reale_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The game separates lines with CR (and CR LF LF for an empty line).
QString righe_per_qt(const std::string& testo) {
  QString s = QString::fromStdString(testo);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

class Profondita {
 public:
  explicit Profondita(int& p) : p_(p) { ++p_; }
  ~Profondita() { --p_; }

 private:
  int& p_;
};

// A flag set for a while and given back its old value after.
class Finche {
 public:
  Finche(bool& b, bool valore) : b_(b), prima_(b) { b_ = valore; }
  ~Finche() { b_ = prima_; }

 private:
  bool& b_;
  bool prima_;
};

// Out of the paced steps for a while (an ordinary wait, a handler, a box):
// the paints held back go out first, and nothing is held until it ends.
class FuoriRitmo {
 public:
  FuoriRitmo(Fotogrammi& fotogrammi, bool& in_ritmo) : spento_(in_ritmo, false) {
    fotogrammi.rilascia();
  }

 private:
  Finche spento_;
};

bool input_del_giocatore(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A message box is modal to the player, not to Qt: Qt's modality would also
// drop the window manager's close of the table and every click on its menu
// bar, so Quit and close would be lost behind the box. Instead, while a box
// is open, the player's input reaches the innermost box alone, and the ways
// out on the menu bar; the close of a window is no input and always arrives.
class SoloLaScatola : public QObject {
 public:
  void apri(QWidget* scatola) {
    if (scatole_.empty()) qApp->installEventFilter(this);
    scatole_.push_back(scatola);
  }
  void chiudi(QWidget* scatola) {
    std::erase(scatole_, scatola);
    if (scatole_.empty()) qApp->removeEventFilter(this);
  }
  void via_d_uscita(QAction* a) { uscite_.emplace_back(a); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (scatole_.empty() || !input_del_giocatore(e->type())) return false;
    QWidget* scatola = scatole_.back();
    // A window hands its input on to its widgets, judged one by one.
    if (o->isWindowType()) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->window() == scatola) return false;
    if (verso_un_uscita(o, e)) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      scatola->raise();
      scatola->activateWindow();
    }
    return true;
  }

 private:
  bool uscita(const QAction* a) const {
    return a && std::find(uscite_.begin(), uscite_.end(), a) != uscite_.end();
  }
  // The mouse over a way out on the menu bar, or its shortcut.
  bool verso_un_uscita(QObject* o, QEvent* e) const {
    if (e->type() == QEvent::Shortcut) return uscita(qobject_cast<QAction*>(o));
    auto* barra = qobject_cast<QMenuBar*>(o);
    if (!barra) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        return uscita(barra->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
      default:
        return false;
    }
  }

  std::vector<QWidget*> scatole_;
  std::vector<QPointer<QAction>> uscite_;
};

Runtime::Runtime(Orologio orologio)
    : orologio_(orologio),
      inizio_reale_us_(orologio_reale_us()),
      fotogrammi_(std::make_unique<Fotogrammi>(*this)),
      solo_la_scatola_(std::make_unique<SoloLaScatola>()) {
  precedente_ = g_corrente;
  g_corrente = this;
  if (!virtuale()) {
    sveglia_ = std::make_unique<QTimer>();
    sveglia_->setTimerType(Qt::PreciseTimer);
    sveglia_->setSingleShot(true);
  }
}

Runtime::~Runtime() { g_corrente = precedente_; }

Runtime& Runtime::corrente() {
  if (!g_corrente) {
    std::fprintf(stderr, "no runtime\n");
    std::abort();
  }
  return *g_corrente;
}

int64_t Runtime::adesso_us() const {
  return virtuale() ? virtuale_us_ : orologio_reale_us() - inizio_reale_us_;
}

void Runtime::registra(Timer* t) { timer_.push_back(t); }

void Runtime::rimuovi(Timer* t) {
  timer_.erase(std::remove(timer_.begin(), timer_.end(), t), timer_.end());
}

void Runtime::controlla_fermata() {
  if (fermata_richiesta_ && profondita_ == 0) {
    fermata_richiesta_ = false;
    throw Fermata{};
  }
}

void Runtime::elabora(bool attende) {
  QEventLoop::ProcessEventsFlags f = QEventLoop::AllEvents;
  if (attende) f |= QEventLoop::WaitForMoreEvents;
  QCoreApplication::processEvents(f);
  ultimo_giro_us_ = adesso_us();
}

void Runtime::pump() {
  FuoriRitmo f(*fotogrammi_, in_ritmo_);
  elabora(false);
  controlla_fermata();
}

void Runtime::attendi(const std::function<bool()>& condizione, const char* cosa) {
  FuoriRitmo f(*fotogrammi_, in_ritmo_);
  for (;;) {
    elabora(false);
    if (condizione()) return;
    controlla_fermata();
    if (virtuale()) {
      passo_virtuale(cosa);
    } else {
      elabora(true);
    }
  }
}

void Runtime::attendi_fino(int64_t istante_us) {
  Finche f(in_ritmo_, true);
  // An instant inside the frame of the last round of event processing shares
  // that round, as it shares its paint: nothing done in between could be
  // seen or answered sooner. Events that come meanwhile (a timer's tick, the
  // wake-up of the real clock) get a round of their own.
  bool giro = adesso_us() >= ultimo_giro_us_ + kFotogrammaUs;
  for (;;) {
    if (giro || (fotogrammi_->in_sospeso() && adesso_us() >= fotogrammi_->scadenza_us())) {
      fotogrammi_->rilascia_se_scaduti();
      elabora(false);
      controlla_fermata();
    }
    if (adesso_us() >= istante_us) break;
    const bool in_sospeso = fotogrammi_->in_sospeso();
    if (virtuale()) {
      // The next round comes when the frame of the last one is up, and a held
      // paint is shown when its own frame is up, whatever the instant.
      int64_t verso = std::min(istante_us, ultimo_giro_us_ + kFotogrammaUs);
      if (in_sospeso) verso = std::min(verso, fotogrammi_->scadenza_us());
      giro = avanza_verso(verso) || adesso_us() >= ultimo_giro_us_ + kFotogrammaUs;
    } else {
      // The instants within a frame of the last one met are met together
      // when that frame is up: nothing done in between would be seen sooner,
      // and a motion costs one wake-up a frame rather than one a step. A
      // held paint is shown when its own frame is up.
      const int64_t sveglia = in_sospeso ? fotogrammi_->scadenza_us()
                                         : std::max(istante_us, ultimo_istante_us_ + kFotogrammaUs);
      // Timers count whole milliseconds: round up rather than spin.
      const int64_t ms = (sveglia - adesso_us() + 999) / 1000;
      sveglia_->start(static_cast<int>(std::max<int64_t>(ms, 1)));
      // It processed what came; a held paint gets the round that shows it.
      elabora(true);
      giro = false;
    }
  }
  ultimo_istante_us_ = adesso_us();
  if (su_istante) su_istante(istante_us);
}

Timer* Runtime::prossimo_timer() const {
  Timer* prossimo = nullptr;
  for (Timer* t : timer_)
    if (t->enabled() && (!prossimo || t->scadenza() < prossimo->scadenza())) prossimo = t;
  return prossimo;
}

bool Runtime::avanza_verso(int64_t istante_us) {
  if (utente && utente()) return true;
  Timer* t = prossimo_timer();
  if (t && t->scadenza() <= istante_us) {
    virtuale_us_ = std::max(virtuale_us_, t->scadenza());
    t->scatta();
    return true;
  }
  virtuale_us_ = std::max(virtuale_us_, istante_us);
  return false;
}

bool Runtime::passo_virtuale(const char* cosa) {
  if (utente && utente()) return true;
  if (!timer_armato()) {
    const std::string motivo = std::string("stuck waiting for ") + cosa;
    if (su_blocco && profondita_ == 0) {
      su_blocco(motivo);
      if (fermata_richiesta_) return false;
    }
    std::fprintf(stderr, "%s (handler depth %d)\n", motivo.c_str(), profondita_);
    std::abort();
  }
  Timer* prossimo = prossimo_timer();
  virtuale_us_ = std::max(virtuale_us_, prossimo->scadenza());
  prossimo->scatta();
  return true;
}

bool Runtime::timer_armato() const {
  return std::any_of(timer_.begin(), timer_.end(),
                     [](const Timer* t) { return t->enabled() && !t->di_sfondo(); });
}

bool Runtime::timer_in_corso() const { return in_ritmo_ || timer_armato(); }

void Runtime::esegui_gestore(const std::function<void()>& gestore) {
  // A handler may wait or open a box: nothing of the window is held back then.
  FuoriRitmo f(*fotogrammi_, in_ritmo_);
  Profondita p(profondita_);
  gestore();
}

int Runtime::messaggio(const std::string& testo, const std::string& titolo) {
  messaggi_.push_back(testo);
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titolo), righe_per_qt(testo),
                  QMessageBox::Ok, QApplication::activeWindow());
  if (virtuale() || su_messaggio) {
    QTimer::singleShot(0, &box, [this, &box, titolo, testo] {
      if (su_messaggio) su_messaggio(titolo, testo);
      box.accept();
    });
  }
  FuoriRitmo f(*fotogrammi_, in_ritmo_);
  Profondita p(profondita_);
  QEventLoop ciclo;
  QObject::connect(&box, &QDialog::finished, &ciclo, &QEventLoop::quit);
  // A message box makes itself modal to Qt.
  box.setModal(false);
  solo_la_scatola_->apri(&box);
  box.show();
  box.raise();
  box.activateWindow();
  // Accepted before its loop began (a test's hook): nothing to wait for.
  if (box.isVisible()) ciclo.exec();
  solo_la_scatola_->chiudi(&box);
  return 1;
}

void Runtime::via_d_uscita(QAction* azione) { solo_la_scatola_->via_d_uscita(azione); }

void Runtime::alla_fine(std::function<void()> chiusura) {
  chiusure_.push_back(std::move(chiusura));
}

void Runtime::fine() {
  for (auto it = chiusure_.rbegin(); it != chiusure_.rend(); ++it) (*it)();
  std::fflush(nullptr);
  std::exit(0);
}

}  // namespace tk
