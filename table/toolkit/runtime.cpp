/*
 * Runs the program's waiting either on the real clock or on a virtual one. One Runtime is current
 * at a time: building one makes it current and remembers the previous one, and destroying it
 * restores that one. attendi pumps Qt events until a condition holds; on the virtual clock it does
 * not sleep but fires the enabled timer due first and moves virtual time to its deadline, and it
 * reports or aborts when only background timers are left. Handlers and modal message boxes raise
 * profondita_, and a pending stop is thrown as Fermata only at depth zero.
 */
#include "runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "timer.h"

namespace tk {
namespace {

Runtime* g_corrente = nullptr;

int64_t orologio_reale_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The game separates lines with CR (and CR LF LF for an empty line).
QString righe_per_qt(const std::string& testo) {
  // CR LF must be replaced before single CRs, or each pair would give two newlines. For example
  // "a\r\n\nb" becomes "a\n\nb".
  QString s = QString::fromStdString(testo);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

class Profondita {
 public:
  // The depth drops again even when the handler throws.
  explicit Profondita(int& p) : p_(p) { ++p_; }
  ~Profondita() { --p_; }

 private:
  int& p_;
};

}  // namespace

Runtime::Runtime(Orologio orologio) : orologio_(orologio), inizio_reale_ms_(orologio_reale_ms()) {
  precedente_ = g_corrente;
  g_corrente = this;
}

// Restoring the previous one requires runtimes to be destroyed in the reverse order of their
// creation.
Runtime::~Runtime() { g_corrente = precedente_; }

Runtime& Runtime::corrente() {
  if (!g_corrente) {
    std::fprintf(stderr, "no runtime\n");
    std::abort();
  }
  return *g_corrente;
}

int64_t Runtime::adesso_ms() const {
  return virtuale() ? virtuale_ms_ : orologio_reale_ms() - inizio_reale_ms_;
}

void Runtime::registra(Timer* t) { timer_.push_back(t); }

void Runtime::rimuovi(Timer* t) {
  timer_.erase(std::remove(timer_.begin(), timer_.end(), t), timer_.end());
}

void Runtime::controlla_fermata() {
  // Never thrown inside a handler or a message box; the flag is cleared first, so each request is
  // thrown once.
  if (fermata_richiesta_ && profondita_ == 0) {
    fermata_richiesta_ = false;
    throw Fermata{};
  }
}

void Runtime::pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  controlla_fermata();
}

// The condition is checked before the stop, so a wait already satisfied returns even with a stop
// pending. On the real clock it blocks until more events arrive; cosa only names the wait in the
// stuck report.
void Runtime::attendi(const std::function<bool()>& condizione, const char* cosa) {
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (condizione()) return;
    controlla_fermata();
    if (virtuale()) {
      passo_virtuale(cosa);
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
  }
}

bool Runtime::passo_virtuale(const char* cosa) {
  // The utente hook goes first; when it reports progress, no timer fires.
  if (utente && utente()) return true;
  Timer* prossimo = nullptr;
  bool in_primo_piano = false;
  for (Timer* t : timer_) {
    if (!t->enabled()) continue;
    if (!t->di_sfondo()) in_primo_piano = true;
    // The earliest enabled deadline is taken, background timers included; on a tie the first
    // registered wins. Time never goes backwards because of the max below.
    if (!prossimo || t->scadenza() < prossimo->scadenza()) prossimo = t;
  }
  if (!in_primo_piano) {
    const std::string motivo = std::string("stuck waiting for ") + cosa;
    // With only background timers enabled the wait can never end. At depth zero su_blocco may
    // request a stop, which the next check in attendi throws; otherwise the program aborts.
    if (su_blocco && profondita_ == 0) {
      su_blocco(motivo);
      if (fermata_richiesta_) return false;
    }
    std::fprintf(stderr, "%s (handler depth %d)\n", motivo.c_str(), profondita_);
    std::abort();
  }
  virtuale_ms_ = std::max(virtuale_ms_, prossimo->scadenza());
  prossimo->scatta();
  return true;
}

bool Runtime::timer_in_corso() const {
  return std::any_of(timer_.begin(), timer_.end(),
                     [](const Timer* t) { return t->enabled() && !t->di_sfondo(); });
}

void Runtime::esegui_gestore(const std::function<void()>& gestore) {
  Profondita p(profondita_);
  gestore();
}

int Runtime::messaggio(const std::string& testo, const std::string& titolo) {
  messaggi_.push_back(testo);
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titolo), righe_per_qt(testo),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Virtually, or with a hook, a zero-delay timer fires once the box's own loop runs, reports the
  // message and closes the box, so nobody has to click it. The box is the timer's context, so the
  // callback dies with it.
  if (virtuale() || su_messaggio) {
    QTimer::singleShot(0, &box, [this, &box, titolo, testo] {
      if (su_messaggio) su_messaggio(titolo, testo);
      box.accept();
    });
  }
  Profondita p(profondita_);
  // Stops wait while the box is open, since the depth is raised.
  box.exec();
  return 1;
}

void Runtime::alla_fine(std::function<void()> chiusura) {
  chiusure_.push_back(std::move(chiusura));
}

void Runtime::fine() {
  // The closing actions run in reverse order of registration; then all C streams are flushed and
  // the process exits with zero, so this never returns.
  for (auto it = chiusure_.rbegin(); it != chiusure_.rend(); ++it) (*it)();
  std::fflush(nullptr);
  std::exit(0);
}

}  // namespace tk
