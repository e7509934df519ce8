#pragma once
// Probes on the event processing, for the window tests and the gathering
// benchmark: Qt only.

#include <QCoreApplication>
#include <QEvent>
#include <functional>

namespace borlanda::prova {

// Counts the passes of event processing: it posts itself an event that the
// next pass delivers, and posts it again from there.
class ContaPassi : public QObject {
 public:
  ContaPassi() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
  int passi = 0;
  std::function<void(int)> a_ogni_passo;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++passi;
    if (a_ogni_passo) a_ogni_passo(passi);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    return true;
  }
};

// Watches one widget's events through a callback.
class Osservatore : public QObject {
 public:
  Osservatore(QObject* bersaglio, std::function<void(QEvent::Type)> f) : f_(std::move(f)) {
    bersaglio->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    f_(e->type());
    return false;
  }

 private:
  std::function<void(QEvent::Type)> f_;
};

}  // namespace borlanda::prova
