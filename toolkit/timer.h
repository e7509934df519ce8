#pragma once
// A timer with a millisecond interval and an enabled state; its tick runs as an
// event handler. On the real clock it is a precise Qt timer; on the virtual
// clock the runtime fires it when time reaches its deadline.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime.h"

class QTimer;

namespace tk {

class Timer {
 public:
  // The finest tick the layer delivers, a screen frame: the game asks for
  // 1 ms nudges and expects to see each step, as on the desktops it was made
  // for.
  static constexpr int kPassoMinimoMs = kFotogrammaMs;

  // A background timer (the clock) keeps ticking for ever; it does not count
  // as something the program waits for.
  Timer(int intervallo_ms, bool attivo, bool di_sfondo = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void on_tick(std::function<void()> gestore) { gestore_ = std::move(gestore); }

  int interval() const { return intervallo_; }
  // Setting the interval of a running timer starts its period again.
  void setInterval(int ms);
  bool enabled() const { return attivo_; }
  void setEnabled(bool attivo);

  bool di_sfondo() const { return di_sfondo_; }
  int periodo_effettivo() const;

  // Virtual clock: the next deadline (microseconds) and the tick itself.
  int64_t scadenza() const { return scadenza_; }
  void scatta();

 private:
  void riarma();
  int64_t periodo_us() const;

  std::function<void()> gestore_;
  int intervallo_;
  bool attivo_;
  bool di_sfondo_;
  int64_t scadenza_ = 0;
  std::unique_ptr<QTimer> qt_;
};

}  // namespace tk
