/*
 * Filters the application's repaint requests (UpdateRequest). While the runtime is paced and the
 * last request let through came less than a frame ago, it swallows each request and remembers its
 * receiver. rilascia posts one fresh request to each remembered receiver that still exists.
 * Outside pacing, or once the frame is up, requests pass and restart the frame.
 */
#include "frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "runtime.h"

namespace tk {

Fotogrammi::Fotogrammi(const Runtime& rt) : rt_(rt) {
  QCoreApplication::instance()->installEventFilter(this);
}

Fotogrammi::~Fotogrammi() {
  rilascia();
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

int64_t Fotogrammi::scadenza_us() const { return ultimo_us_ + kFotogrammaUs; }

void Fotogrammi::rilascia() {
  // The window asked once and waits for its answer before it asks again.
  for (const QPointer<QObject>& o : trattenuti_)
    if (o) QCoreApplication::postEvent(o, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  trattenuti_.clear();
}

void Fotogrammi::rilascia_se_scaduti() {
  if (in_sospeso() && rt_.adesso_us() >= scadenza_us()) rilascia();
}

bool Fotogrammi::eventFilter(QObject* destinatario, QEvent* e) {
  if (e->type() != QEvent::UpdateRequest) return false;
  const int64_t ora = rt_.adesso_us();
  // A request let through starts a new frame from now.
  if (!rt_.in_ritmo() || ora >= scadenza_us()) {
    ultimo_us_ = ora;
    return false;
  }
  // Each receiver is held once, however many requests it sent.
  if (std::find(trattenuti_.begin(), trattenuti_.end(), destinatario) == trattenuti_.end())
    trattenuti_.emplace_back(destinatario);
  return true;
}

}  // namespace tk
