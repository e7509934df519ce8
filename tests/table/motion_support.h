#pragma once
// Helpers for the tests of the table in motion: the table measured as its
// activation does, a counter of event-processing passes, pixels of the table
// surface and a choice in the signal list.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QtTest/QTest>
#include <functional>

#include "tests/support/event_probes.h"
#include "tests/support/harness.h"

namespace borlanda::prova {

// The table loaded and measured as its activation measures it, paced at the
// Middle play rate (one unit is 1525 ms); w and h are the card's size.
class TavoloMisurato : public ::testing::Test {
 protected:
  void SetUp() override {
    t.carica();
    t.misura_tavolo();
    s.fattore_velocita = 20;
    w = s.larg_carta;
    h = s.alt_carta;
  }

  Tavolo t;
  GameState& s = t.s();
  double w = 0, h = 0;
};

// The colour of the table surface at a grid point.
inline QColor colore_a(const Tavolo& t, double x, double y) {
  const tk::Form& f = t.sonda.form();
  return f.superficie().pixelColor(static_cast<int>(x * f.pixelPerUnitaX()),
                                   static_cast<int>(y * f.pixelPerUnitaY()));
}

inline bool verde_tavolo(const QColor& c) { return c == tk::bgr(kVerdeTavolo); }

// Clicks item `voce` of the signal list, as the user would.
inline void scegli_voce(Tavolo& t, int voce) {
  auto* lista = qobject_cast<QListWidget*>(t.sonda.List1().widget());
  const QRect r = lista->visualItemRect(lista->item(voce));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace borlanda::prova

namespace borlanda::prova {

// A scripted user for procedures called directly: each step acts once its
// moment has come, in order. Install with t.rt.utente = std::ref(copione).
struct Copione {
  std::vector<Tavolo::Passo> passi;
  size_t prossimo = 0;
  bool operator()() {
    if (prossimo < passi.size() && passi[prossimo].quando()) {
      // Counted before acting: the action may open a wait that calls back here.
      passi[prossimo++].fai();
      return true;
    }
    return false;
  }
  bool finito() const { return prossimo == passi.size(); }
};

// Counts the ticks of one of the window's timers.
inline void conta_scatti(Tavolo& t, const tk::Timer& timer, int& scatti) {
  dopo_ogni_scatto(t.rt, timer, [&scatti] { ++scatti; });
}

}  // namespace borlanda::prova
