/*
 * Wraps one timer over either clock: on the real clock a precise QTimer calls scatta, and on the
 * virtual clock the runtime reads scadenza and calls scatta itself. Every timer stays registered
 * with the current runtime for its whole life.
 */
#include "timer.h"

#include <QTimer>
#include <algorithm>

#include "runtime.h"

namespace tk {

Timer::Timer(int intervallo_ms, bool attivo, bool di_sfondo)
    : intervallo_(intervallo_ms), attivo_(false), di_sfondo_(di_sfondo) {
  Runtime& rt = Runtime::corrente();
  if (!rt.virtuale()) {
    qt_ = std::make_unique<QTimer>();
    qt_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qt_.get(), &QTimer::timeout, [this] { scatta(); });
  }
  rt.registra(this);
  setEnabled(attivo);
}

Timer::~Timer() { Runtime::corrente().rimuovi(this); }

int Timer::periodo_effettivo() const { return std::max(intervallo_, kPassoMinimoMs); }

int64_t Timer::periodo_us() const { return periodo_effettivo() * int64_t{1000}; }

void Timer::setInterval(int ms) {
  intervallo_ = ms;
  if (attivo_) riarma();
}

void Timer::setEnabled(bool attivo) {
  if (attivo == attivo_) return;
  attivo_ = attivo;
  if (attivo_) {
    riarma();
  } else if (qt_) {
    qt_->stop();
  }
}

void Timer::riarma() {
  Runtime& rt = Runtime::corrente();
  if (qt_) {
    qt_->start(periodo_effettivo());
  } else {
    scadenza_ = rt.adesso_us() + periodo_us();
  }
}

void Timer::scatta() {
  Runtime& rt = Runtime::corrente();
  if (!attivo_) return;
  // The deadline moves on from the old one, not from now, so virtual ticks keep a fixed grid.
  if (!qt_) scadenza_ += periodo_us();
  if (gestore_) rt.esegui_gestore(gestore_);
  if (rt.su_scatto) rt.su_scatto(*this);
}

}  // namespace tk
